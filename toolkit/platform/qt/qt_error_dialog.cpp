#include "toolkit/platform/qt/qt_error_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {
namespace {

// Dialog results above QDialog's own Accepted and Rejected.
constexpr int kChoiceResultBase = 100;

QString ReportLine(const ErrorDialogRequest& request) {
    if (!request.reportProblem.empty()) {
        return QStringLiteral("The error report could not be written: ") +
               QString::fromStdString(request.reportProblem);
    }
    if (request.reportPath.empty()) return QStringLiteral("No error report was written.");
    return QStringLiteral("The error report was written to ") + QString::fromStdString(request.reportPath);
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
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(kErrorDialogName);
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(WrappedLabel(QString::fromStdString(request.description), dialog));
    layout->addWidget(new QLabel(QStringLiteral("Call stack:"), dialog));
    auto* callStack = new QPlainTextEdit(QString::fromStdString(request.callStack), dialog);
    callStack->setObjectName(kErrorCallStackView);
    callStack->setReadOnly(true);
    callStack->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(callStack);
    layout->addWidget(WrappedLabel(ReportLine(request), dialog));

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QDialog* owner = dialog.data();
    auto addChoice = [&](const char* text, const char* name, ErrorChoice choice) {
        auto* button = new QPushButton(QString::fromUtf8(text), owner);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, owner, [owner, choice] {
            owner->done(kChoiceResultBase + static_cast<int>(choice));
        });
        buttons->addWidget(button);
        return button;
    };
    addChoice("&Quit", kErrorQuitButton, ErrorChoice::Quit)->setDefault(true);
    if (request.allowRetry) addChoice("&Retry", kErrorRetryButton, ErrorChoice::Retry);
    if (request.allowDefault) addChoice("&Default", kErrorDefaultButton, ErrorChoice::Default);
    buttons->addStretch();

    auto* seeLog = new QPushButton(QStringLiteral("See Error.log file"), owner);
    seeLog->setObjectName(kErrorSeeLogButton);
    seeLog->setAutoDefault(false);
    seeLog->setEnabled(request.reportProblem.empty() && !request.reportPath.empty());
    const std::string reportPath = request.reportPath;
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
