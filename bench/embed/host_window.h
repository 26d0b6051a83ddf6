// What embed_bench and the host program it starts both build: a window
// holding a column of editors (or of plain widgets of their size in their
// place), and a run of Qt until it has nothing left to do.
#pragma once

#include <vector>

#include <QAbstractEventDispatcher>
#include <QVBoxLayout>
#include <QWidget>

#include <ramplet/ramplet_widget.h>

// A plain widget of the editor's size that paints itself: what any widget
// there costs a host (its share of the window's backing store), the
// reference an editor's cost is measured against.
class PlainWidget : public QWidget {
public:
    PlainWidget() {
        setAutoFillBackground(true);
        setFixedSize(400, 70);
    }
};

// The window, shown, with `count` editors or plain widgets.
struct HostWindow {
    HostWindow(int count, bool plain) {
        auto* layout = new QVBoxLayout(&window);
        for (int k = 0; k < count; ++k) {
            if (plain) {
                layout->addWidget(new PlainWidget);
                continue;
            }
            auto* editor = new RampletWidget;
            editor->setFixedSize(editor->sizeHint());  // each at the program's size
            layout->addWidget(editor);
            editors.push_back(editor);
        }
        window.show();
    }
    QWidget window;
    std::vector<RampletWidget*> editors;
};

// Runs Qt until it has nothing left to do: every editor has painted and
// every widget has been drawn.
inline void RunUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int quiet = 0; quiet < 2;) quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
}
