// Compiled as C++17: makes an editor, sets its stops through its property
// and hears of the change.  Exits 0 when all holds, else says what failed.
#include <cstdio>

#include <QApplication>
#include <QVariant>

#include <ramplet/ramplet_widget.h>

static_assert(__cplusplus == 201703L, "built as C++17, as this project asked");

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RampletWidget editor;
    int changed = 0;
    QObject::connect(&editor, &RampletWidget::stopsChanged, [&changed] { ++changed; });
    const QList<RampletWidget::Stop> two{{0.5, Qt::black, Qt::gray}, {0.5, Qt::gray, Qt::white}};
    const bool set = editor.setProperty("stops", QVariant::fromValue(two));
    const bool read = editor.property("stops").value<QList<RampletWidget::Stop>>() == two;
    if (!set || !read || changed != 1 || editor.minimumSizeHint().isEmpty()) {
        std::fprintf(stderr, "set %d, read back %d, told %d times\n", set, read, changed);
        return 1;
    }
    return 0;
}
