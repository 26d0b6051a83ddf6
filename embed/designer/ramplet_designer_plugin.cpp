/*
 * Builds the widget under the parent that Designer passes in, and supplies the XML a fresh drop
 * starts from, whose geometry sets the initial 400 by 70 size.
 */
#include "embed/designer/ramplet_designer_plugin.h"

#include <ramplet/ramplet_widget.h>

QWidget* RampletDesignerPlugin::createWidget(QWidget* parent) { return new RampletWidget(parent); }

QString RampletDesignerPlugin::domXml() const {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"RampletWidget\" name=\"rampletWidget\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>70</height></rect>"
        "</property>\n"
        " </widget>\n"
        "</ui>\n");
}
