/*
 * Searches products from one text box and keeps a count, an optional photo panel and a separate
 * photo window in step with the current row. The searches are handed to productsearch, and the
 * form reads their rows from QPesquisaProdutos in the auxiliary data module. That dataset's
 * signals lead to currentChanged(), the one place that refreshes what depends on the row. The
 * focus returns to the box after a search, and the arrow keys move through the rows from there.
 * Closing the form closes the photo window and then the dataset.
 */
#include "catalogs/ProductSearchForm.h"

#include "catalogs/FormHeading.h"
#include "catalogs/PhotoView.h"
#include "catalogs/ProductPhoto.h"
#include "catalogs/ProductSearchRun.h"
#include "catalogs/UFotoProd.h"
#include "catalogs/UInfoProd.h"

#include "data/FieldRules.h"
#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/data/DisplayFormat.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/OneLineBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// A field the dataset lacks gives an empty text, so a missing column leaves a gap in the display
// instead of an error.
QString value(const data::Dataset &dataset, const char *field)
{
    const data::Field *found = dataset.findField(QLatin1String(field));
    return found ? found->displayText() : QString();
}

} // namespace

ProductSearchForm::ProductSearchForm(TDmAssistencia &dm, TDmAuxiliar &aux, PhotoPanel panel,
                                     QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_aux(aux)
    , m_menu(new QMenuBar(this))
    , m_search(new QLineEdit(this))
    , m_grid(new ui::DbGrid(this))
    , m_count(new QLabel(this))
    , m_sair(new QPushButton(QStringLiteral("Sair-Esc"), this))
{
    setWindowTitle(QStringLiteral("Produtos"));
    setSizeable(true);
    // Either photo panel widens the window from 860 to 1000; only the one below the grid also
    // raises it from 520 to 640.
    resize(panel == PhotoPanel::None ? 860 : 1000, panel == PhotoPanel::Below ? 640 : 520);

    QMenu *pesquisa = m_menu->addMenu(QStringLiteral("&Pesquisa"));
    using Command = void (ProductSearchForm::*)();
    auto addCommand = [&](const QString &text, QKeyCombination key, Command slot) {
        // The part after the tab is only shown, in the menu's shortcut column; it's bindKey()
        // below that makes the key work. A new command therefore needs both, which this helper
        // ensures.
        QAction *action = pesquisa->addAction(text + QLatin1Char('\t')
                                              + ui::FormKeys::keyName(key));
        connect(action, &QAction::triggered, this, slot);
        // The slot is captured by value because the helper's parameter is gone by the time the key
        // is pressed.
        bindKey(key, [this, slot] { (this->*slot)(); });
    };
    addCommand(QStringLiteral("Código"), Qt::Key_F5, &ProductSearchForm::PesquisaCodigoClick);
    addCommand(QStringLiteral("Referência"), Qt::Key_F6,
               &ProductSearchForm::PesquisaReferenciaClick);
    pesquisa->addSeparator();
    addCommand(QStringLiteral("Informações"), QKeyCombination(Qt::ControlModifier, Qt::Key_I),
               &ProductSearchForm::InformacoesClick);
    addCommand(QStringLiteral("Foto"), QKeyCombination(Qt::ShiftModifier, Qt::Key_F),
               &ProductSearchForm::FotoClick);

    m_search->setObjectName(QStringLiteral("EdPesquisa"));
    m_search->setPlaceholderText(
        QStringLiteral("Digite o Codigo, Ref. Descrição ou Cód. de Barras"));
    // The placeholder disappears once something is typed; the tooltip keeps the hint available.
    m_search->setToolTip(m_search->placeholderText());
    m_search->setProperty(ui::FormKeys::kTakesEnter, true);
    ui::keepOnOneLine(m_search);
    QFont big = m_search->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    m_search->setFont(big);
    m_search->setMinimumHeight(32);

    m_grid->setObjectName(QStringLiteral("GridProdutos"));
    m_grid->setDataSource(aux.DsPesquisaProdutos);
    m_grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 70},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260},
                        {QStringLiteral("PRECOVENDA"), QStringLiteral("Valor"), 90},
                        {QStringLiteral("UNIDADE"), QStringLiteral("U.M."), 100},
                        {QStringLiteral("CODBARRAS"), QStringLiteral("Cód. Barras"), 120},
                        {QStringLiteral("REFERENCIA"), QStringLiteral("Ref."), 70},
                        {QStringLiteral("NOMECOMERCIAL"), QStringLiteral("Nome Comerc."), 140},
                        {QStringLiteral("COMPOSICAO"), QStringLiteral("Composição"), 160}});

    m_sair->setObjectName(QStringLiteral("BtnSair"));
    m_sair->setFocusPolicy(Qt::NoFocus);
    m_count->setObjectName(QStringLiteral("LbQuantidade"));
    auto bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(m_sair);

    auto layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menu);
    layout->addWidget(new FormHeading(QStringLiteral("Pesquisa de Produtos"), this));
    layout->addWidget(m_search);
    if (panel == PhotoPanel::None) {
        layout->addWidget(m_grid, 1);
    } else {
        auto splitter = new QSplitter(panel == PhotoPanel::Side ? Qt::Horizontal : Qt::Vertical,
                                      this);
        // Keeps either side from being dragged down to nothing.
        splitter->setChildrenCollapsible(false);
        splitter->addWidget(m_grid);
        splitter->addWidget(createPhotoPanel(panel));
        // Spare room is shared 3 to 1 with a panel at the side and 3 to 2 with one below.
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, panel == PhotoPanel::Side ? 1 : 2);
        layout->addWidget(splitter, 1);
    }
    layout->addLayout(bottom);

    // F3 only returns to the box here; Enter runs the search.
    bindKey(Qt::Key_F3, [this] { focusSearch(); });
    bindKey(m_sair, Qt::Key_Escape);
    connect(m_sair, &QPushButton::clicked, this, &ProductSearchForm::reject);
    connect(m_search, &QLineEdit::returnPressed, this, &ProductSearchForm::Pesquisar);
    // The dataset belongs to the data module and not to the form. With the form as receiver, Qt
    // drops these connections when the form is destroyed.
    data::Dataset *results = aux.QPesquisaProdutos;
    connect(results, &data::Dataset::scrolled, this, &ProductSearchForm::currentChanged);
    connect(results, &data::Dataset::opened, this, &ProductSearchForm::currentChanged);
    connect(results, &data::Dataset::closed, this, &ProductSearchForm::currentChanged);
}

// A photo window that was closed has deleted itself and left the pointer null, which delete
// accepts. One that is still there goes now, before the form's own members do.
ProductSearchForm::~ProductSearchForm()
{
    delete m_fotoWindow.data();
}

TFFotoProd *ProductSearchForm::photoWindow() const
{
    return m_fotoWindow.data();
}

QWidget *ProductSearchForm::createPhotoPanel(PhotoPanel panel)
{
    auto box = new QWidget(this);
    m_photo = new PhotoView(box);
    m_photo->setObjectName(QStringLiteral("ImFoto"));
    m_details = new QLabel(box);
    m_details->setObjectName(QStringLiteral("LbDetalhes"));
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label reads its text as HTML, so field values have to be escaped before they are put
    // into it, as currentChanged() does.
    m_details->setTextFormat(Qt::RichText);
    // At the side the photo stands above the details; below the grid the two stand next to each
    // other, with the details given twice the photo's stretch.
    if (panel == PhotoPanel::Side) {
        auto layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_photo, 3);
        layout->addWidget(m_details, 1);
        // Replaces PhotoView's own minimum of 160 by 120, and lasts because setImage() leaves the
        // minimum alone in fit mode.
        m_photo->setMinimumSize(220, 170);
    } else {
        auto layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_photo, 1);
        layout->addWidget(m_details, 2);
        m_photo->setMinimumSize(260, 190);
    }
    return box;
}

void ProductSearchForm::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    focusSearch();
}

void ProductSearchForm::focusSearch()
{
    m_search->setFocus();
    m_search->selectAll();
}

// Guards the reads of CODIGO: a closed dataset, or an open one without a positive record number,
// has no row to read from.
bool ProductSearchForm::hasCurrent() const
{
    data::Dataset *results = m_aux.QPesquisaProdutos;
    return results->isOpen() && results->recNo() > 0;
}

void ProductSearchForm::Pesquisar()
{
    bool found = true;
    // The notice needs a search that ran through and found nothing; a search that failed makes
    // guarded() return false and isn't reported as a missing product.
    if (ui::guarded([&] { found = productsearch::run(m_dm, m_aux, m_search->text()).found; })
        && !found)
        productsearch::notifyNotFound();
    // The text is left selected, so the next typed or scanned code replaces it.
    focusSearch();
}

// Runs the single kind given in tipo, without trying the other kinds as Pesquisar() may. If the
// input box returns no value nothing is searched and the current rows stay; an empty text that is
// returned does run.
void ProductSearchForm::askAndSearch(const QString &caption, const QString &prompt,
                                     const QString &tipo)
{
    const std::optional<QString> text = ui::dialogs().inputBox(caption, prompt, QString());
    if (text) {
        bool found = true;
        if (ui::guarded([&] { found = productsearch::runKind(m_dm, m_aux, *text, tipo); })
            && !found)
            productsearch::notifyNotFound();
    }
    focusSearch();
}

void ProductSearchForm::PesquisaCodigoClick()
{
    askAndSearch(QStringLiteral("Pesquisa por Código"), QStringLiteral("Digite o código"),
                 QStringLiteral("CO"));
}

void ProductSearchForm::PesquisaReferenciaClick()
{
    askAndSearch(QStringLiteral("Pesquisa por Referência"),
                 QStringLiteral("Digite a Referência"), QStringLiteral("RE"));
}

void ProductSearchForm::InformacoesClick()
{
    if (!hasCurrent())
        return;
    const QVariant codigo = (*m_aux.QPesquisaProdutos)[QStringLiteral("CODIGO")].value();
    // Modal and local, so it is gone when the method returns, unlike the photo window, which stays
    // open and follows the row.
    TFInfoProd info(m_dm, m_aux, codigo, this);
    info.exec();
}

void ProductSearchForm::FotoClick()
{
    if (!hasCurrent())
        return;
    // An open window is reused. Closing it deletes it and clears the pointer, so the next call
    // builds a new one.
    if (!m_fotoWindow) {
        m_fotoWindow = new TFFotoProd(m_dm, this);
        m_fotoWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Opening the window changes nothing in the dataset and so sends no signal; without this call
    // it would show no product until the row changed.
    currentChanged();
    m_fotoWindow->show();
    m_fotoWindow->raise();
    m_fotoWindow->activateWindow();
}

void ProductSearchForm::currentChanged()
{
    data::Dataset &results = *m_aux.QPesquisaProdutos;
    const bool current = hasCurrent();
    // One row per product and sale unit, so the rows are counted as items.
    m_count->setText(results.isOpen()
                         ? QStringLiteral("%1 item(ns) encontrado(s)").arg(results.recordCount())
                         : QString());
    // Without a current row the code is a null variant, for which loadProductPhoto() returns a
    // null image without a query.
    const QVariant codigo = current ? results[QStringLiteral("CODIGO")].value() : QVariant();
    // With no current row the window keeps the product it last showed.
    if (m_fotoWindow && current)
        m_fotoWindow->setProduto(codigo, value(results, "DESCRICAO"));
    // Without a photo panel the work ends here, and no picture is loaded for each row passed.
    if (!m_photo)
        return;
    QImage image;
    // If loading fails the image stays null, so the panel shows "Sem foto" rather than the
    // previous product's picture.
    ui::guarded([&] { image = loadProductPhoto(m_dm.TSCadSimples(), codigo); });
    m_photo->setImage(image);
    if (!current) {
        m_details->clear();
        return;
    }
    // The six values go into one arg() call, so a "%1" inside a description is not taken for a
    // placeholder; chained calls would replace it.
    m_details->setText(
        QStringLiteral("<p style='font-size:13pt'><b>%1</b></p>"
                       "<p>Valor: <b style='color:#1f4e79; font-size:14pt'>R$ %2</b>"
                       " &nbsp;por %3</p><p>Ref.: %4<br>Cód. Barras: %5<br>Fabricante: %6</p>")
            .arg(value(results, "DESCRICAO").toHtmlEscaped(),
                 data::formatNumber(results[QStringLiteral("PRECOVENDA")].asDouble(),
                                    fieldrules::MoneyFormat),
                 value(results, "UNIDADE").toHtmlEscaped(),
                 value(results, "REFERENCIA").toHtmlEscaped(),
                 value(results, "CODBARRAS").toHtmlEscaped(),
                 value(results, "FABRICANTE").toHtmlEscaped()));
}

// Lets plain Up and Down move the result row while the focus is elsewhere, normally in the search
// box. With the focus in the grid, or a modifier held, the key is left to its usual handling by
// returning false.
bool ProductSearchForm::formKeyPress(QKeyEvent *event)
{
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!upOrDown || event->modifiers() != Qt::NoModifier
        || QApplication::focusWidget() == m_grid)
        return false;
    data::Dataset &results = *m_aux.QPesquisaProdutos;
    if (results.isOpen()) {
        ui::guarded([&] { event->key() == Qt::Key_Up ? results.prior() : results.next(); });
        // Empties the box once the user moves through the rows, so the next typing starts a new
        // text.
        m_search->clear();
    }
    // The key is consumed even when no result is open.
    return true;
}

void ProductSearchForm::done(int result)
{
    // Deletion after close() is deferred, so the pointer can still be set when closing the dataset
    // triggers currentChanged(); the test for a current row there keeps the closing window from
    // being filled again.
    if (m_fotoWindow)
        m_fotoWindow->close();
    ui::guarded([this] { m_aux.QPesquisaProdutos->close(); });
    ui::FormBase::done(result);
}
