#pragma once

#include <functional>

class OrdersFixture;
class QComboBox;
class QString;
class QWidget;
class TFOs;

/// Chooses the row showing \a text in a lookup list with the keys, as a person would.
void chooseInCombo(QComboBox *combo, const QString &text);

/// The steps of the customer lookup for a ModalDriver: \a typed in the search
/// box, Enter, and Enter on the first customer found.
std::function<void(QWidget *)> chooseCustomer(const QString &typed);

/// A whole new order of OrdersFixture's shop typed into \a editor with its keys:
/// Ctrl+E a new equipment "Tablet"; brand, model and defect from their lists;
/// F3 the customer Maria Aparecida, with the notice of her open order 10; the
/// requester; Insert a part by its code and one through the product search;
/// M twice for labour, typed "12,5" and "12.5"; D an expense; a technician at
/// 10 %. The editor is left open, the focus in the technicians' grid.
void typeWholeOrder(TFOs &editor, OrdersFixture &f);

/// What another connection reads of that order once it was saved as \a code.
void checkWholeOrderSaved(OrdersFixture &f, int code);
