#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace data { class DataSource; }
namespace ui { class DbGrid; }

/// The search box ("Digite a Pesquisa"), its F3 button and the result list
/// shared by the catalog search dialogs. Enter in the box or the button runs
/// the search; the focus goes to the list when something was found and stays
/// in the box, its text selected, when nothing was.
class CatalogSearchPanel : public QWidget
{
    Q_OBJECT

public:
    /// Re-opens the list's dataset for the text.
    using Search = std::function<void(const QString &text)>;

    CatalogSearchPanel(data::DataSource *source, Search search, QWidget *parent = nullptr);

    QLineEdit *searchBox() const { return m_search; }
    QPushButton *searchButton() const { return m_button; }
    ui::DbGrid *grid() const { return m_grid; }

    /// The column that takes the width the others leave.
    void setStretchColumn(int column);

    void runSearch();
    /// Clears the box and gives it the focus.
    void resetSearch();
    void focusSearch();
    bool isListEmpty() const;

private:
    data::DataSource *m_source;
    Search m_searchAction;
    QLineEdit *m_search;
    QPushButton *m_button;
    ui::DbGrid *m_grid;
};
