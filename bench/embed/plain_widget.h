// A plain widget of the editor's size that paints itself: what any widget
// there costs a host (its share of the window's backing store), the
// reference an editor's cost is measured against.
#pragma once

#include <QWidget>

class PlainWidget : public QWidget {
public:
    PlainWidget() {
        setAutoFillBackground(true);
        setFixedSize(400, 70);
    }
};
