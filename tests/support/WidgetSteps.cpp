#include "WidgetSteps.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

void showActive(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QStringList gridColumn(ui::DbGrid *grid, int column)
{
    QStringList values;
    QAbstractItemModel *model = grid->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->index(row, column).data().toString());
    return values;
}

std::function<void(QWidget *)> closing(std::function<void(QWidget *)> steps)
{
    return [steps](QWidget *modal) {
        QPointer<QWidget> window(modal);
        steps(modal);
        if (auto dialog = qobject_cast<QDialog *>(window.data()); dialog && dialog->isVisible())
            dialog->reject();
    };
}
