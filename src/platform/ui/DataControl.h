#pragma once

class QWidget;

namespace ui {

/// A control bound to a field. The person's typing is written as it comes when
/// it converts; commit() writes what is left (a half-typed date, a bad number)
/// before an action runs, showing a message and keeping the text when it
/// cannot.
class DataControl
{
public:
    virtual ~DataControl() = default;
    /// True when the field holds what the control shows (or nothing was to write).
    virtual bool commit() = 0;
};

/// Commits the data controls that have the focus in \a window or contain the
/// focus widget; true when there is none or all committed.
bool commitFocusedControl(QWidget *window);

} // namespace ui
