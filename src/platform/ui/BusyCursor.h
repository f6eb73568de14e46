#pragma once

namespace ui {

/// Shows the hourglass while it lives; the cursor comes back also when an
/// exception leaves the scope. Guards nest.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    /// Gives the cursor back before the end of the scope.
    void restore();

private:
    bool m_active = true;
};

} // namespace ui
