#pragma once

#include <QLabel>

/// The coloured band across the top of the catalog and product windows,
/// showing what the window is about.
class FormHeading : public QLabel
{
    Q_OBJECT

public:
    explicit FormHeading(const QString &text = QString(), QWidget *parent = nullptr);
};
