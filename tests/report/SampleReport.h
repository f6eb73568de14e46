/*
 * Supplies a complete order print together with rows to fill it. orderPrint() assembles the
 * template from the element and band builders, and orderData() returns pipelines with the names
 * and fields that the template's expressions use, so a rename on one side has to be made on the
 * other. OS is the master, and Produtos, Mao_de_Obra and Obs are linked to it through CODOS. The
 * two functions share no state and can be called in either order.
 */
#pragma once

#include "ReportFixtures.h"

#include "platform/report/pipeline/MemoryPipeline.h"
#include "platform/report/pipeline/PipelineSet.h"

/// An order print as a shop would design it: company header with the order's
/// bar code, the order, its parts and labour with totals, the description,
/// signatures and a receipt stub to tear off. \a parts lines of parts.
namespace sample {

using namespace report;
using namespace fixtures;

// Takes the element by value and returns the changed copy, so calls can be wrapped around a
// builder, as in aligned(bold(label(...), 11), HAlign::Right). The size is overwritten even when
// none is passed: an element with a size of its own goes to 9.
inline Element bold(Element e, double size = 9)
{
    e.font.bold = true;
    e.font.size = size;
    return e;
}

inline Element aligned(Element e, HAlign align)
{
    e.align = align;
    return e;
}

// The line is a rectangle 0.4 high with y as its top edge.
inline Element hline(double x, double y, double width, PenStyle pen = PenStyle::Solid)
{
    Element e = defaultElement(ElementKind::Line);
    e.geometry = QRectF(x, y, width, 0.4);
    e.pen = pen;
    return e;
}

inline Element box(double x, double y, double width, double height, const QColor &fill = QColor())
{
    Element e = defaultElement(ElementKind::Box);
    e.geometry = QRectF(x, y, width, height);
    e.background = fill;
    // A filled box gets no outline and an unfilled one a 0.3 line. The default QColor() is
    // invalid, so leaving out the fill gives the outlined box.
    e.lineWidth = fill.isValid() ? 0 : 0.3;
    return e;
}

inline Template orderPrint()
{
    const QColor shade(0xE8, 0xEE, 0xF4);
    Template tpl;
    tpl.name = QStringLiteral("Ordem de Serviço");
    // The bands' contents reach 190 across; with two side margins of 10 that makes 210, the width
    // of an A4 sheet. Wider margins would need narrower contents.
    tpl.page.marginLeft = tpl.page.marginRight = 10;
    tpl.page.marginTop = tpl.page.marginBottom = 10;

    Element code = defaultElement(ElementKind::Barcode);
    code.geometry = QRectF(140, 15, 47, 10);
    code.expression = QStringLiteral("FORMAT(OS.CODOS, '000000')");
    // A field in the header already prints this number from the same expression, so the bars go
    // without text. That field ends at y 8 + 7 = 15, where the bar code begins, and both end at x
    // 187.
    code.showText = false;
    Band header = band(
            BandKind::PageHeader, "Cabecalho", 30,
            {box(0, 0, 190, 27), bold(field("EMPRESA.NOMEFANTASIA", 3, 2, 120, QString(), 7), 14),
             field("EMPRESA.ENDERECO & ', ' & EMPRESA.NR & ' - ' & EMPRESA.BAIRRO", 3, 10, 120),
             field("EMPRESA.CIDADE & '/' & EMPRESA.UF & '   CEP ' & EMPRESA.CEP", 3, 15, 120),
             field("'CNPJ ' & EMPRESA.CNPJ & '   Telefone ' & EMPRESA.TELEFONE", 3, 20, 120),
             aligned(bold(label("ORDEM DE SERVIÇO", 120, 2, 67, 6), 11), HAlign::Right),
             aligned(bold(field("'Nº ' & FORMAT(OS.CODOS, '000000')", 120, 8, 67, QString(), 7),
                          14),
                     HAlign::Right),
             code});

    // Memos have no builder of their own, so this one is set up by hand before the band that takes
    // it. It fills the last row of the order band, at y 24 beside its label.
    Element defect = defaultElement(ElementKind::Memo);
    defect.geometry = QRectF(30, 24, 157, 5);
    defect.expression = QStringLiteral("OS.DEFEITO");
    // Rows stand 6 apart. Captions start at x 0 and 132 and their values at 30 and 155, so a
    // longer caption must still end before its value begins.
    Band order = band(
            BandKind::Detail, "Ordem", 32,
            {bold(label("Cliente:", 0, 0, 28)), field("OS.CLIENTE", 30, 0, 100),
             bold(label("Abertura:", 132, 0, 22)),
             field("FORMAT(OS.DATAABERTURA, 'dd/mm/yyyy') & ' ' & FORMAT(OS.HORAABERTURA, 'hh:nn')",
                   155, 0, 35),
             bold(label("Equipamento:", 0, 6, 28)), field("OS.EQUIPAMENTO", 30, 6, 100),
             bold(label("Situação:", 132, 6, 22)), field("OS.CONDICAO", 155, 6, 35),
             bold(label("Marca/Modelo:", 0, 12, 28)),
             field("OS.MARCA & ' / ' & OS.MODELO", 30, 12, 100),
             bold(label("Nº de série:", 0, 18, 28)), field("OS.NRSERIE", 30, 18, 100),
             bold(label("Defeito:", 0, 24, 28)), defect},
            "OS");

    // The parts bands share their column edges: quantity ends at 110 + 20 = 130, unit price at 132
    // + 27 = 159 and total at 161 + 28 = 189. The figures are right aligned, so a column moved in
    // one band has to move in the others too.
    Band partsHeader = band(BandKind::SubDetailHeader, "CabPecas", 7,
                            {box(0, 0, 190, 6, shade), bold(label("Peças", 2, 0.5, 100)),
                             aligned(bold(label("Qtd", 110, 0.5, 20)), HAlign::Right),
                             aligned(bold(label("Unitário", 132, 0.5, 27)), HAlign::Right),
                             aligned(bold(label("Total", 161, 0.5, 28)), HAlign::Right)},
                            "Produtos");
    Element partTotal = aligned(field("Produtos.QTD * Produtos.VALOR", 161, 0, 28, "###,##0.00"),
                                HAlign::Right);
    // The condition repeats the product printed by the cell, so the two must change together. With
    // the rows of orderData(), 2 × 161.40 = 322.80 on the fifth line stays plain and 3 × 198.40 =
    // 595.20 on the sixth is the first to reach 500; five lines or fewer show no highlight.
    partTotal.highlightWhen = QStringLiteral("Produtos.QTD * Produtos.VALOR >= 500");
    partTotal.highlightColor = QColor(0xA0, 0x10, 0x10);
    Band parts = band(BandKind::SubDetail, "Pecas", 5,
                      {field("Produtos.DESCRICAO", 2, 0, 105),
                       aligned(field("Produtos.QTD", 110, 0, 20, "###,##0.##"), HAlign::Right),
                       aligned(field("Produtos.VALOR", 132, 0, 27, "###,##0.00"), HAlign::Right),
                       partTotal},
                      "Produtos");
    // The sum uses the same product as the lines above it, so the total matches what they print.
    // Its label ends at 60 + 97 = 157, clear of the amount that starts at 161.
    Band partsFooter = band(BandKind::SubDetailFooter, "TotPecas", 8,
                            {hline(110, 0.5, 80),
                             aligned(bold(label("Total de peças", 60, 1.5, 97)), HAlign::Right),
                             aligned(bold(calc(Aggregate::Sum, "Produtos.QTD * Produtos.VALOR",
                                               AggregateScope::Pipeline, 161, 1.5, 28,
                                               "###,##0.00")),
                                     HAlign::Right)},
                            "Produtos");

    // Labour has no quantity or unit price, but its amounts keep the place of the parts' totals, x
    // 161 and 28 wide, so that both blocks line up on the sheet.
    Band labourHeader = band(BandKind::SubDetailHeader, "CabMao", 7,
                             {box(0, 0, 190, 6, shade), bold(label("Mão de obra", 2, 0.5, 100)),
                              aligned(bold(label("Valor", 161, 0.5, 28)), HAlign::Right)},
                             "Mao_de_Obra");
    Band labour = band(BandKind::SubDetail, "Mao", 5,
                       {field("Mao_de_Obra.DESCRICAO", 2, 0, 150),
                        aligned(field("Mao_de_Obra.VALOR", 161, 0, 28, "###,##0.00"),
                                HAlign::Right)},
                       "Mao_de_Obra");
    Band labourFooter
            = band(BandKind::SubDetailFooter, "TotMao", 8,
                   {hline(110, 0.5, 80),
                    aligned(bold(label("Total de mão de obra", 60, 1.5, 97)), HAlign::Right),
                    aligned(bold(calc(Aggregate::Sum, "Mao_de_Obra.VALOR", AggregateScope::Pipeline,
                                      161, 1.5, 28, "###,##0.00")),
                            HAlign::Right)},
                   "Mao_de_Obra");

    Element description = defaultElement(ElementKind::Memo);
    description.geometry = QRectF(0, 6, 190, 5);
    description.expression = QStringLiteral("Obs.DESCRICAO");
    // This band closes the order with the description, the grand total and the two signature
    // lines. The total is read from OS.TOTAL and not summed here, so it agrees with the two
    // footers only if the data does; orderData() adds up the same amounts for that reason.
    Band notes = band(BandKind::SubDetail, "Descricao", 34,
                      {bold(label("Descrição do serviço", 0, 1, 100)), description,
                       box(120, 14, 70, 8, shade), bold(label("Total da O.S.", 122, 15.5, 35)),
                       aligned(bold(field("OS.TOTAL", 157, 15.5, 31, "###,##0.00"), 11),
                               HAlign::Right),
                       hline(0, 30, 85), hline(105, 30, 85),
                       aligned(label("Assinatura do cliente", 0, 30.5, 85), HAlign::Center),
                       aligned(label("Técnico responsável", 105, 30.5, 85), HAlign::Center)},
                      "Obs");
    // The band names its master itself, in addition to the link that orderData() sets on the Obs
    // pipeline.
    notes.master = QStringLiteral("OS");

    // Once torn off, the stub has to identify the order alone, so it repeats the number, customer
    // and equipment from OS. The dashed line at its top marks the cut.
    Band stub = band(BandKind::TearOff, "Canhoto", 24,
                     {hline(0, 2, 190, PenStyle::Dash),
                      bold(label("Comprovante de entrega do equipamento", 0, 5, 120)),
                      aligned(bold(field("'O.S. Nº ' & FORMAT(OS.CODOS, '000000')", 130, 5, 60)),
                              HAlign::Right),
                      field("'Cliente: ' & OS.CLIENTE", 0, 11, 120),
                      field("'Equipamento: ' & OS.EQUIPAMENTO & ' - série ' & OS.NRSERIE", 0, 16,
                            120),
                      aligned(field("'Entrada: ' & FORMAT(OS.DATAABERTURA, 'dd/mm/yyyy')", 130, 11,
                                    60),
                              HAlign::Right)},
                     "OS");

    Element printedLabel = label("Impresso em", 0, 1.5, 20);
    // The smaller size is set directly on the finished elements because bold() would change their
    // weight as well.
    printedLabel.font.size = 7;
    Element printed = systemValue(SystemValue::PrintedOn, 17, 1.5, 60);
    printed.font.size = 7;
    Element pages = systemValue(SystemValue::PageOfPages, 110, 1.5, 80, HAlign::Right);
    pages.font.size = 7;
    Band footer = band(BandKind::PageFooter, "Rodape", 7,
                       {hline(0, 0.5, 190), printedLabel, printed, pages});

    // The bands follow the reading order of the sheet, with the header, lines and footer of a
    // block kept together. The list copies them, so changes to the local variables must be made
    // before this point.
    tpl.bands = {header, order,        partsHeader, parts, partsFooter, labourHeader,
                 labour, labourFooter, notes,       stub,  footer};
    return tpl;
}

// Builds one order, number 1042, with partLines parts, two labour lines and one note. A count of
// zero or less gives an order without parts and a total of 180.
inline PipelineSet orderData(int partLines)
{
    PipelineSet set;
    auto &company = set.add(
            std::make_unique<MemoryPipeline>("EMPRESA", QStringList{"NOMEFANTASIA", "ENDERECO",
                                                                    "NR", "BAIRRO", "CIDADE", "UF",
                                                                    "CEP", "CNPJ", "TELEFONE"}));
    company.addRow({"Assistência Técnica Modelo", "Rua das Palmeiras", "120", "Centro", "Campinas",
                    "SP", "13010-000", "12.345.678/0001-90", "(19) 3232-1000"});
    // The reference is used again at the end, after further pipelines have joined the set, so
    // add() must leave earlier pipelines where they are.
    auto &order = set.add(
            std::make_unique<MemoryPipeline>("OS", QStringList{"CODOS", "CLIENTE", "DATAABERTURA",
                                                               "HORAABERTURA", "EQUIPAMENTO",
                                                               "CONDICAO", "MARCA", "MODELO",
                                                               "NRSERIE", "DEFEITO", "TOTAL"}));
    auto &parts = set.add(
            std::make_unique<MemoryPipeline>("Produtos",
                                             QStringList{"CODOS", "DESCRICAO", "QTD", "VALOR"}));
    // Parts belong to the order whose CODOS equals theirs, which is why the detail rows below
    // repeat 1042.
    parts.setMaster("OS");
    parts.setLinkFields({"CODOS"});
    const QStringList names = {"Fonte ATX 500W", "Cabo SATA",     "Memória DDR4 8GB",
                               "SSD 480GB",      "Pasta térmica", "Cooler 120mm",
                               "Teclado ABNT2",  "Placa de rede"};
    double total = 0;
    for (int i = 0; i < partLines; ++i) {
        // Quantities run 1, 2, 3 and start over, while prices climb by 37 and wrap at 400. The
        // second line is 2 × 50.40 = 100.80; the twelfth is 3 × 20.40, since 11 × 37 = 407 leaves
        // 7. Values depend on the index alone, so repeated runs get the same rows.
        const double quantity = 1 + i % 3;
        const double price = 12.5 + (i * 37 % 400) + 0.9;
        total += quantity * price;
        // The eight names repeat from the ninth line on, and the item number keeps the
        // descriptions distinct.
        parts.addRow({1042, QStringLiteral("%1 (item %2)").arg(names[i % names.size()]).arg(i + 1),
                      quantity, price});
    }
    auto &labour = set.add(
            std::make_unique<MemoryPipeline>("Mao_de_Obra",
                                             QStringList{"CODOS", "DESCRICAO", "VALOR"}));
    labour.setMaster("OS");
    labour.setLinkFields({"CODOS"});
    labour.addRow({1042, "Diagnóstico e orçamento", 60.0});
    labour.addRow({1042, "Troca da fonte e limpeza interna", 120.0});
    // This is the sum of the two labour rows, 60 + 120, and has to change with them.
    total += 180;
    auto &notes = set.add(
            std::make_unique<MemoryPipeline>("Obs", QStringList{"CODOS", "DESCRICAO"}));
    notes.setMaster("OS");
    notes.setLinkFields({"CODOS"});
    notes.addRow({1042, "Equipamento chegou desligando sozinho. Fonte com capacitores estufados "
                        "foi substituída; feita limpeza interna, troca da pasta térmica e teste "
                        "de estabilidade por duas horas sem falhas. Garantia de 90 dias para "
                        "peças e serviço."});
    // The order's row comes last because TOTAL needs the parts and labour amounts first. With two
    // part lines it is 13.40 + 100.80 + 180 = 294.20.
    order.addRow({1042, "Maria Aparecida dos Santos", QDate(2026, 12, 28), QTime(9, 15),
                  "Computador de mesa", "Pronto para entrega", "Positivo", "Master D3200",
                  "PX2309-11873", "Desliga sozinho após alguns minutos de uso.", total});
    return set;
}

} // namespace sample
