#include "toolkit/platform/qt/qt_colour_dialog.h"

#include <QAbstractEventDispatcher>
#include <QColorDialog>
#include <QPointer>

#include "toolkit/platform/qt/qt_colour.h"

namespace kit {

namespace {
QPointer<QColorDialog>& RunningDialog() {
    static QPointer<QColorDialog> dialog;
    return dialog;
}
}  // namespace

void CloseColourDialog() {
    if (QColorDialog* dialog = RunningDialog()) dialog->reject();
}

std::optional<Colour> RunColourDialog(QWidget* parent, Colour initial,
                                      const std::array<Colour, 16>& customColours,
                                      const std::function<void()>& pump) {
    // Custom colours are not kept from one call to the next.  A program
    // hosting the editor keeps its own: they are put back before the dialog
    // goes, as the dialog saves them to the program's settings then.
    std::array<QColor, 16> hostsColours;
    for (int i = 0; i < static_cast<int>(customColours.size()); ++i) {
        hostsColours[i] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(i, ToQColor(customColours[i]));
    }
    // Held by a guard: the dialog dies with its parent should that go first.
    QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(initial), parent);
    dialog->setObjectName(kColourDialogName);
    // The desktop's own dialog would ignore the custom colours.
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);

    bool pumping = false;
    const QMetaObject::Connection waiting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, dialog,
        [&pump, &pumping] {
            if (pumping || !pump) return;
            pumping = true;
            pump();
            pumping = false;
        });
    const QPointer<QColorDialog> outer = RunningDialog();
    RunningDialog() = dialog;
    const int result = dialog->exec();
    RunningDialog() = outer;
    QObject::disconnect(waiting);

    std::optional<Colour> chosen;
    if (dialog && result == QDialog::Accepted) chosen = FromQColor(dialog->selectedColor());
    for (int i = 0; i < static_cast<int>(hostsColours.size()); ++i) QColorDialog::setCustomColor(i, hostsColours[i]);
    delete dialog.data();
    return chosen;
}

}  // namespace kit
