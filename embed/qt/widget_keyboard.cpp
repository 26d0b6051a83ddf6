// The widget's keyboard: it takes focus as Qt's own controls do (Tab and a
// click), keeps Tab while the editor has a marker left to visit, and hands
// the editor the keys it uses; the rest go on to the widget's parents.
#include <QFocusEvent>
#include <QKeyEvent>

#include "embed/qt/widget_editor.h"
#include "toolkit/base/winconst.h"

namespace {

// Qt's key as the virtual-key code the editor reads, 0 for none of them.
int VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return kit::VK_TAB;
        case Qt::Key_Left: return kit::VK_LEFT;
        case Qt::Key_Right: return kit::VK_RIGHT;
        case Qt::Key_PageUp: return kit::VK_PRIOR;
        case Qt::Key_PageDown: return kit::VK_NEXT;
        case Qt::Key_Home: return kit::VK_HOME;
        case Qt::Key_End: return kit::VK_END;
        case Qt::Key_Insert: return kit::VK_INSERT;
        case Qt::Key_Delete: return kit::VK_DELETE;
        case Qt::Key_Return:
        case Qt::Key_Enter: return kit::VK_RETURN;
        case Qt::Key_Space: return kit::VK_SPACE;
        case Qt::Key_Escape: return kit::VK_ESCAPE;
        default: return 0;
    }
}

embed::HostedEditor::FocusCause CauseOf(Qt::FocusReason reason) {
    using Cause = embed::HostedEditor::FocusCause;
    switch (reason) {
        case Qt::TabFocusReason: return Cause::Forward;
        case Qt::BacktabFocusReason: return Cause::Backward;
        case Qt::MouseFocusReason: return Cause::Pointer;
        default: return Cause::Other;
    }
}

}  // namespace

void RampletWidget::focusInEvent(QFocusEvent* event) {
    if (editor_->hosted) editor_->hosted->FocusIn(CauseOf(event->reason()));
    QWidget::focusInEvent(event);
}

void RampletWidget::focusOutEvent(QFocusEvent* event) {
    if (editor_->hosted) editor_->hosted->FocusOut();
    QWidget::focusOutEvent(event);
}

void RampletWidget::keyPressEvent(QKeyEvent* event) {
    // Ctrl and Alt make a shortcut of the host's, as they do for QSlider.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int key = VirtualKey(event->key());
    const bool shift = (event->modifiers() & Qt::ShiftModifier) || event->key() == Qt::Key_Backtab;
    if (plain && key != 0 && editor_->hosted && editor_->hosted->Key(key, shift)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt moves focus on Tab before the widget sees the key: the editor keeps it
// while a marker is left that way.
bool RampletWidget::focusNextPrevChild(bool next) {
    if (hasFocus() && editor_->hosted && editor_->hosted->Key(kit::VK_TAB, !next)) return true;
    return QWidget::focusNextPrevChild(next);
}
