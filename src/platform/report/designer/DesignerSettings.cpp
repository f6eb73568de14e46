/*
 * Keeps the designer's preferences as byte values in one section of an INI file. Loading starts
 * from the struct's own defaults and replaces numbers only with values that parse and lie in
 * range, so one bad number does not disturb the other settings.
 */
#include "platform/report/designer/DesignerSettings.h"

#include "platform/system/IniFile.h"

#include <QFileInfo>

namespace report {

namespace {

const QByteArray kSection = "Designer";

double readNumber(const sys::IniFile &ini, const char *key, double fallback, double low,
                  double high)
{
    bool ok = false;
    const double value = ini.readBytes(kSection, key).toDouble(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

bool readFlag(const sys::IniFile &ini, const char *key, bool fallback)
{
    const QByteArray value = ini.readBytes(kSection, key);
    // Only an empty value takes the fallback; any other text than 1 reads as false.
    return value.isEmpty() ? fallback : value == "1";
}

} // namespace

QString DesignerSettings::filePath()
{
    return QFileInfo(sys::iniFilePath()).absolutePath() + QStringLiteral("/RBuilder.ini");
}

DesignerSettings DesignerSettings::load()
{
    const sys::IniFile ini(filePath());
    DesignerSettings settings;
    settings.gridStep = readNumber(ini, "Grade", settings.gridStep, 0.1, 50);
    settings.gridVisible = readFlag(ini, "MostrarGrade", settings.gridVisible);
    settings.snap = readFlag(ini, "AjustarAGrade", settings.snap);
    // These bounds equal the view's zoom limits, so the two must change together.
    settings.zoom = readNumber(ini, "Zoom", settings.zoom, 0.25, 4);
    // The window states are binary, so they are stored as Base64 to fit in a text file.
    settings.panels = QByteArray::fromBase64(ini.readBytes(kSection, "Paineis"));
    settings.geometry = QByteArray::fromBase64(ini.readBytes(kSection, "Janela"));
    return settings;
}

void DesignerSettings::save() const
{
    sys::IniFile ini(filePath());
    ini.writeBytes(kSection, "Grade", QByteArray::number(gridStep, 'g', 6));
    ini.writeBytes(kSection, "MostrarGrade", gridVisible ? "1" : "0");
    ini.writeBytes(kSection, "AjustarAGrade", snap ? "1" : "0");
    ini.writeBytes(kSection, "Zoom", QByteArray::number(zoom, 'g', 6));
    ini.writeBytes(kSection, "Paineis", panels.toBase64());
    ini.writeBytes(kSection, "Janela", geometry.toBase64());
}

} // namespace report
