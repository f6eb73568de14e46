/*
 * Checks that a PageStore gives back the pages it was given, whether they stay in memory or go to
 * its file. Numbered pages are appended under three memory budgets, read back one at a time and
 * then from several threads at once. Since numberedPage() depends on nothing but its number, the
 * expected page is simply built again, and describe() turns both into text for comparison.
 */
#include "platform/report/document/PageStore.h"

#include <QtTest>

#include <future>

using namespace report;

namespace {

Page numberedPage(int n)
{
    Page page;
    // Odd pages are 1 mm taller, so a size returned for the wrong page can be noticed.
    page.size = QSizeF(210, 297 + n % 2);
    for (int i = 0; i < 40; ++i) {
        TextRun run;
        run.box = QRectF(10, 10 + i * 5.25, 120.5, 5);
        run.text = QStringLiteral("Página %1, linha %2: configuração").arg(n).arg(i);
        run.style = i % 3;
        run.align = Qt::AlignRight;
        // The first run alone is deferred and the second alone carries a number; the others keep
        // the defaults, so both forms have to survive storage.
        run.deferred = i == 0 ? n : -1;
        run.number = i == 1 ? n * 1.5 : run.number;
        page.items.texts.push_back(run);
    }
    page.items.boxes.push_back({QRectF(0, 0, 190, 27), QColor(0xE8, 0xEE, 0xF4), QColor(),
                                0.3, Qt::DashLine});
    page.items.lines.push_back({QLineF(0, 30, 190, 30), Qt::black, 0.2, Qt::DotLine});
    page.items.images.push_back({QRectF(2, 2, 30, 20), n % 4, false});
    page.bands.push_back({4, 1, 39});
    return page;
}

// Flattens a page into lines of text, so that a mismatch shows readable values. A run without a
// number gives an empty last part, which tells it from one with the number 0.
QString describe(const Page &page)
{
    QStringList parts{QStringLiteral("%1x%2").arg(page.size.width()).arg(page.size.height())};
    for (const TextRun &run : page.items.texts) {
        parts << QStringLiteral("%1|%2,%3,%4,%5|%6|%7|%8|%9")
                         .arg(run.text)
                         .arg(run.box.x())
                         .arg(run.box.y())
                         .arg(run.box.width())
                         .arg(run.box.height())
                         .arg(run.style)
                         .arg(run.align)
                         .arg(run.deferred)
                         .arg(run.hasNumber() ? QString::number(run.number) : QString());
    }
    for (const BoxItem &box : page.items.boxes)
        parts << QStringLiteral("box %1 %2 %3 %4").arg(box.rect.width()).arg(box.fill.name())
                         .arg(box.border.isValid()).arg(int(box.pen));
    for (const LineItem &line : page.items.lines)
        parts << QStringLiteral("line %1 %2").arg(line.line.y1()).arg(int(line.pen));
    for (const ImageItem &image : page.items.images)
        parts << QStringLiteral("image %1 %2").arg(image.image).arg(image.keepAspect);
    for (const BandMark &mark : page.bands)
        parts << QStringLiteral("band %1 %2 %3").arg(mark.kind).arg(mark.firstText)
                         .arg(mark.textCount);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

class TstPageStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A budget of nothing keeps every page in the file, a small one some of
    // each, the default all of them in memory.
    void pagesReadBackAsWritten_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("inMemory");
        QTest::newRow("all in the file") << qint64(0) << false;
        QTest::newRow("some of each") << qint64(20000) << false;
        QTest::newRow("all in memory") << PageStore::kMemoryBudget << true;
    }

    void pagesReadBackAsWritten()
    {
        QFETCH(qint64, budget);
        QFETCH(bool, inMemory);
        PageStore store(budget);
        for (int n = 0; n < 60; ++n)
            store.append(numberedPage(n));
        QCOMPARE(store.count(), 60);
        // The limit of 200000 bytes separates the cases: ten times the small budget, yet less than
        // the 60 pages take when they are kept in memory.
        QCOMPARE(store.memoryBytes() > 200000, inMemory);
        for (int n : {0, 1, 7, 59}) {
            QCOMPARE(store.size(n), numberedPage(n).size);
            QCOMPARE(describe(store.read(n)), describe(numberedPage(n)));
        }

        // The parts of a PDF read their pages at the same time.
        std::vector<std::future<bool>> readers;
        // Six readers take every sixth page from their own start: part 2 reads 2, 8, 14 and so on
        // up to 56. Together they cover the 60 pages once, ten each.
        for (int part = 0; part < 6; ++part) {
            readers.push_back(std::async(std::launch::async, [&store, part] {
                for (int n = part; n < 60; n += 6) {
                    // Reports by return value, since QVERIFY in the lambda would return from the
                    // lambda and not from the test.
                    if (describe(store.read(n)) != describe(numberedPage(n)))
                        return false;
                }
                return true;
            }));
        }
        // If one reader fails, the test returns early. The futures left over wait for their
        // threads when destroyed, and they go before the store, which was declared first.
        for (std::future<bool> &reader : readers)
            QVERIFY(reader.get());
    }
};

QTEST_MAIN(TstPageStore)
#include "tst_pagestore.moc"
