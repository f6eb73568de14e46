#pragma once

#include "platform/report/model/Element.h"

#include <vector>

class QMimeData;

namespace report {

/// Elements on the clipboard, written as a small template of one band so the
/// template file's own writer and strict reader carry them; the plain text
/// of each goes along for other programs.
namespace clipboard {

QString mimeType();
QMimeData *mimeData(const std::vector<Element> &elements);
/// The elements on \a data; empty when it holds none (or anything unreadable).
std::vector<Element> elements(const QMimeData *data);

} // namespace clipboard

} // namespace report
