#pragma once

#include "platform/ui/FormBase.h"

#include <QDate>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;

/// The date dialog: one date box (dd/MM/yyyy), OK (F6) or cancel (F7).
class TFData : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFData(QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    QDate date() const;
    void setDate(const QDate &date);

    /// OK: the date shown, or a message when the box holds no whole date.
    void BtnOkClick();

    /// Shows the dialog modally; the chosen date, or nullopt when cancelled.
    std::optional<QDate> askDate(const QDate &initial = QDate::currentDate());

    QDateEdit *dateEdit() const { return m_date; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_prompt;
    QDateEdit *m_date;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
