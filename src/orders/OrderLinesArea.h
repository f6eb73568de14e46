#pragma once

#include <QWidget>

class QPushButton;
class TDmAssistencia;

namespace data { class DataSource; }
namespace ui { class DbGrid; class DbMemo; }

/// The lower part of the order editor: the lines (parts black with their
/// stock icon, expenses red, labour blue) with the buttons of their commands,
/// the technicians edited in place and the description memo. The editor
/// connects the commands; focus entering this area writes a new order.
class OrderLinesArea : public QWidget
{
    Q_OBJECT

public:
    OrderLinesArea(TDmAssistencia &dm, data::DataSource *description, QWidget *parent = nullptr);

    static QString technicianNameField() { return QStringLiteral("LKTECNICO"); }

    ui::DbGrid *gridItens;
    ui::DbGrid *gridTecnicos;
    ui::DbMemo *memo;
    QPushButton *btnAdicionarProduto;
    QPushButton *btnAdicionarMaoDeObra;
    QPushButton *btnAdicionarDespesa;
    QPushButton *btnAlterarItem;
    QPushButton *btnExcluirItem;

private:
    void setUpLines();
    void setUpTechnicians();

    TDmAssistencia &m_dm;
};
