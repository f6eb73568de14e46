/*
 * Picks the product search window from a module setting and runs it. Reading the setting is kept
 * apart from opening the window, so the choice depends on nothing but the string passed in.
 */
#include "catalogs/ProductSearchOpen.h"

#include "catalogs/CatalogSpecs.h"
#include "catalogs/UPesquisaProd.h"
#include "catalogs/UPesquisaProdComFotoA.h"
#include "catalogs/UPesquisaProdComFotoB.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace productsearch {

Window windowFor(const QString &setting)
{
    // Trimming and upper-casing come before the comparisons, so " b " becomes "B" and gives
    // PhotoB, while "SA" matches no case and ends as None.
    const QString kind = setting.trimmed().toUpper();
    if (kind == QLatin1String("A"))
        return Window::PhotoA;
    if (kind == QLatin1String("B"))
        return Window::PhotoB;
    if (kind.isEmpty() || kind == QLatin1String("S"))
        return Window::Plain;
    return Window::None;
}

void showProductSearch(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent)
{
    std::unique_ptr<ProductSearchForm> form;
    switch (windowFor(catalogs::configuredTerm(dm, QStringLiteral("PESQUISAPROD"), QString()))) {
    case Window::Plain:
        form = std::make_unique<TFPesquisaProd>(dm, aux, parent);
        break;
    case Window::PhotoA:
        form = std::make_unique<TFPesquisaProdComFotoA>(dm, aux, parent);
        break;
    case Window::PhotoB:
        form = std::make_unique<TFPesquisaProdComFotoB>(dm, aux, parent);
        break;
    case Window::None:
        ui::Dialogs::instance().message(QString::fromUtf8(
            "A pesquisa de produtos não está configurada: escolha Simples, Com Foto ou "
            "Com Foto Lateral nas Configurações."));
        return;
    }
    // The None case has already returned, so form is set here; it is destroyed once the modal loop
    // ends.
    form->exec();
}

} // namespace productsearch
