// The report designer opening a template, from the file to the painted window:
//
//   bench_designer
//
// 1. The order print of the report tests (11 bands, 70 elements).
// 2. A large template: 24 bands of 50 elements each (1 200 elements), far
//    more than a shop's templates hold, to see how opening grows.
// Milliseconds from constructing the window (which reads the file, builds
// the page, the palette, the field lists and the property panel) to its
// first painted picture; best and median of 7 runs, the first run included.
// 3. One change on the large template, as an arrow key makes it: the check
//    against the engine, the command and the page rebuilt; median of 21.

#include "report/SampleReport.h"

#include "platform/report/designer/DesignerActions.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerScene.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/format/TemplateFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace report;
using namespace fixtures;

namespace {

Template largeTemplate()
{
    Template tpl = sample::orderPrint();
    tpl.bands.clear();
    for (int b = 0; b < 24; ++b) {
        std::vector<Element> elements;
        for (int e = 0; e < 50; ++e) {
            const double x = (e % 5) * 38.0;
            const double y = (e / 5) * 5.0;
            elements.push_back(e % 2 ? field("OS.CLIENTE & ' ' & OS.EQUIPAMENTO", x, y, 36)
                                     : label(QStringLiteral("Rótulo %1").arg(e), x, y, 36));
        }
        tpl.bands.push_back(band(b == 0 ? BandKind::Title : BandKind::Summary,
                                 QStringLiteral("Banda%1").arg(b), 50, elements));
    }
    return tpl;
}

void openTemplate(const QString &what, const QString &path)
{
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        PipelineSet pipelines = sample::orderData(30);
        QElapsedTimer timer;
        timer.start();
        ReportDesigner designer(path, pipelines);
        designer.setWindowState(Qt::WindowNoState);
        designer.resize(1440, 900);
        designer.show();
        designer.grab(); // lays out and paints the page, the docks and the panel
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("%s: best %.1f ms, median %.1f ms, first run %.1f ms\n", qPrintable(what),
                times.front(), times[times.size() / 2], first);
}

void changeOnLargeTemplate(const QString &path)
{
    PipelineSet pipelines = sample::orderData(30);
    ReportDesigner designer(path, pipelines);
    designer.scene()->select(Selection{0, {{0, 1}}});
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        designer.actions()->nudge(run % 2 ? -1 : 1, 0);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("One change on the large template (checked, applied, page rebuilt): median %.1f "
                "ms, worst %.1f ms\n",
                times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // The designer keeps its preferences beside the suite's INI file: here, not the user's.
    qputenv("VELMARO_INI", dir.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
    QApplication app(argc, argv);
    const QString order = dir.filePath(QStringLiteral("Ordem de Servico.rtm"));
    saveTemplate(sample::orderPrint(), order);
    openTemplate(QStringLiteral("Order print (11 bands, 70 elements), opened in the designer"),
                 order);
    const QString large = dir.filePath(QStringLiteral("Grande.rtm"));
    saveTemplate(largeTemplate(), large);
    openTemplate(QStringLiteral("Large template (24 bands, 1 200 elements), opened"), large);
    changeOnLargeTemplate(large);
    return 0;
}
