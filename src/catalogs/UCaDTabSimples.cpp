/*
 * Adds a question about unsaved changes to the shared edit form. Field changes reported by the
 * dataset set a flag, and the close event consults it to save, discard or stay open.
 */
#include "catalogs/UCaDTabSimples.h"

#include "platform/data/Dataset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>

TFCaDTabSimples::TFCaDTabSimples(data::Dataset &dataset, fb::Transaction &transaction,
                                 const QString &titulo, QWidget *parent)
    : CatalogEditForm({QStringLiteral("TABELASSIMPLES"), QStringLiteral("CODTABELASIMPLES"),
                       titulo, false},
                      dataset, transaction, parent)
{
    connect(&dataset, &data::Dataset::fieldChanged, this, [this](data::Field *field) {
        if (field)
            m_changed = true;
    });
}

QString TFCaDTabSimples::closeQuestion()
{
    return QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?");
}

void TFCaDTabSimples::closeEvent(QCloseEvent *event)
{
    // A value still being typed must reach the dataset first, so that it counts as a change; if it
    // can't be committed, the window stays open.
    if (!ui::commitFocusedControl(this)) {
        event->ignore();
        return;
    }
    if (m_changed && isVisible()) {
        switch (ui::dialogs().questionYesNoCancel(closeQuestion())) {
        case ui::Dialogs::Answer::Yes:
            BtnGravarClick();
            // The close goes ahead only if saving really accepted and hid the form; otherwise the
            // edit stays on screen.
            if (result() == QDialog::Accepted && !isVisible()) {
                event->accept();
            } else {
                event->ignore();
            }
            return;
        case ui::Dialogs::Answer::No:
            break;
        case ui::Dialogs::Answer::Cancel:
            event->ignore();
            return;
        }
    }
    CatalogEditForm::closeEvent(event);
}
