// Report templates: any bytes read as a template or are refused with a
// TemplateError, and a template read back from what the writer makes of it is
// the same template, written the same way again.

#include "FuzzCheck.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    report::Template tpl;
    try {
        tpl = report::parseTemplate(bytes, QStringLiteral("fuzz.rtm"));
    } catch (const report::TemplateError &) {
        return 0;
    }
    const QByteArray written = report::writeTemplate(tpl);
    report::Template again;
    try {
        again = report::parseTemplate(written, QStringLiteral("fuzz.rtm"));
    } catch (const report::TemplateError &error) {
        fuzz::check(false, "a written template reads back", error.message());
    }
    fuzz::check(again == tpl, "a written template reads back the same",
                QString::fromUtf8(written));
    fuzz::check(report::writeTemplate(again) == written, "a template is written the same again");
    return 0;
}
