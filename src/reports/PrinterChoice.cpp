/*
 * Keeps the printer choice of the print dialogs in an INI file, one letter under each form's name.
 * The path is worked out anew for each read and write, and nothing is cached here.
 */
#include "reports/PrinterChoice.h"

#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"

namespace reports {

namespace {

const QString kSection = QStringLiteral("IMPRESSORAS");

} // namespace

QString printerSettingsPath()
{
    return sys::configFolder() + QStringLiteral("/Configuracoes.Ini");
}

PrinterKind readPrinterChoice(const QString &formName)
{
    const QString value = sys::IniFile(printerSettingsPath()).readString(kSection, formName);
    // The comparison is case-sensitive: "m" counts as Outros.
    return value == QLatin1String("M") ? PrinterKind::Matricial : PrinterKind::Outros;
}

void writePrinterChoice(const QString &formName, PrinterKind kind)
{
    // "O" is written out too, so that it replaces an earlier "M".
    sys::IniFile(printerSettingsPath())
            .writeString(kSection, formName,
                         kind == PrinterKind::Matricial ? QStringLiteral("M")
                                                        : QStringLiteral("O"));
}

} // namespace reports
