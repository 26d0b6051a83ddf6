/*
 * Builds the dialog anew for each request, runs it modally and turns its result code into an
 * ErrorChoice. A choice button ends the loop with its choice added to kChoiceResultBase, so a
 * plain close, which yields one of QDialog's own low codes, stays distinct and counts as Quit. The
 * report button only calls back to the caller and leaves the loop running.
 */
#include "toolkit/platform/qt/qt_error_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/platform/native/error_dialog_text.h"

namespace kit {
namespace {

// Dialog results above QDialog's own Accepted and Rejected.
constexpr int kChoiceResultBase = 100;

const char* ButtonName(ErrorChoice choice) {
    switch (choice) {
        case ErrorChoice::Retry: return kErrorRetryButton;
        case ErrorChoice::Default: return kErrorDefaultButton;
        case ErrorChoice::Quit: break;
    }
    return kErrorQuitButton;
}

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ErrorChoice RunErrorDialog(const ErrorDialogRequest& request, QWidget* parent,
                           const std::function<void(const std::string&)>& openReport) {
    // If the parent is deleted while exec() runs, it takes the dialog along; the pointer then
    // reads null and the delete after exec() does nothing.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(kErrorDialogName);
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(WrappedLabel(QString::fromStdString(request.description), dialog));
    layout->addWidget(new QLabel(QString::fromUtf8(kCallStackHeading), dialog));
    auto* callStack = new QPlainTextEdit(QString::fromStdString(request.callStack), dialog);
    callStack->setObjectName(kErrorCallStackView);
    callStack->setReadOnly(true);
    callStack->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(callStack);
    layout->addWidget(WrappedLabel(QString::fromStdString(ErrorReportLine(request)), dialog));

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QDialog* owner = dialog.data();
    for (const ErrorDialogChoice& choice : ErrorDialogChoices(request)) {
        auto* button = new QPushButton(QString::fromUtf8(choice.label), owner);
        button->setObjectName(ButtonName(choice.choice));
        // The choice travels as an offset integer: one whose value is 1 ends the dialog with 101,
        // and the subtraction after exec() gives 1 back.
        QObject::connect(button, &QPushButton::clicked, owner, [owner, result = choice.choice] {
            owner->done(kChoiceResultBase + static_cast<int>(result));
        });
        button->setDefault(choice.choice == ErrorChoice::Quit);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* seeLog = new QPushButton(QString::fromUtf8(kSeeReportLabel), owner);
    seeLog->setObjectName(kErrorSeeLogButton);
    // Buttons in a dialog are auto-default, so a focused one takes Enter; without that, Enter here
    // goes to the default button, Quit.
    seeLog->setAutoDefault(false);
    seeLog->setEnabled(CanSeeErrorReport(request));
    const std::string reportPath = request.reportPath;
    // Capturing `openReport` by reference is enough, since the dialog and this connection are gone
    // before the function returns.
    QObject::connect(seeLog, &QPushButton::clicked, owner, [&openReport, reportPath] {
        if (openReport) openReport(reportPath);
    });
    buttons->addWidget(seeLog);

    const int result = dialog->exec();
    delete dialog.data();
    if (result >= kChoiceResultBase) return static_cast<ErrorChoice>(result - kChoiceResultBase);
    return ErrorChoice::Quit;
}

}  // namespace kit
