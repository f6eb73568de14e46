#pragma once

#include "platform/ui/FormBase.h"

#include <QPointer>

class PhotoView;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TDmAssistencia;
class TDmAuxiliar;
class TFFotoProd;

namespace ui { class DbGrid; }

/// The product search window: one box that takes a code, a reference, a bar
/// code or words (the search cascade), the result list, the searches by code
/// (F5) and by reference (F6), the product's information (Ctrl+I) and photo
/// (Shift+F). Up and Down move through the list while the focus is elsewhere.
/// The photo variants show the current product's picture beside or below it.
class ProductSearchForm : public ui::FormBase
{
    Q_OBJECT

public:
    enum class PhotoPanel { None, Side, Below };

    ProductSearchForm(TDmAssistencia &dm, TDmAuxiliar &aux, PhotoPanel panel,
                      QWidget *parent = nullptr);
    ~ProductSearchForm() override;

    QLineEdit *searchBox() const { return m_search; }
    ui::DbGrid *grid() const { return m_grid; }
    QMenuBar *menu() const { return m_menu; }
    QPushButton *btnSair() const { return m_sair; }
    QLabel *countLabel() const { return m_count; }
    /// The picture beside the list; nullptr in the plain window.
    PhotoView *photo() const { return m_photo; }
    TFFotoProd *photoWindow() const;

    void Pesquisar();
    void PesquisaCodigoClick();
    void PesquisaReferenciaClick();
    void InformacoesClick();
    void FotoClick();

    void done(int result) override;

protected:
    bool formKeyPress(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createPhotoPanel(PhotoPanel panel);
    void askAndSearch(const QString &caption, const QString &prompt, const QString &tipo);
    void focusSearch();
    void currentChanged();
    bool hasCurrent() const;

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    QMenuBar *m_menu;
    QLineEdit *m_search;
    ui::DbGrid *m_grid;
    QLabel *m_count;
    QPushButton *m_sair;
    PhotoView *m_photo = nullptr;
    QLabel *m_details = nullptr;
    QPointer<TFFotoProd> m_fotoWindow;
};
