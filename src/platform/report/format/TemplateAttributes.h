#pragma once

#include "platform/report/model/Template.h"

#include <QString>

#include <functional>
#include <vector>

namespace report::format {

/// The format version this program writes and the newest it reads.
constexpr int kFormatVersion = 1;

/// One XML attribute of a model object: how to write it as text and how to
/// read it back. The writer and the reader share these tables, so the file
/// and the model cannot drift apart.
template<typename T>
struct Attribute
{
    const char *name;
    std::function<QString(const T &)> write;
    /// Returns the reason when the text is not a valid value, empty when read.
    std::function<QString(T &, const QString &)> read;
    bool expression = false; ///< checked as an expression when read
};

const std::vector<Attribute<Element>> &elementAttributes();
const std::vector<Attribute<Band>> &bandAttributes();
const std::vector<Attribute<Group>> &groupAttributes();
const std::vector<Attribute<PageSetup>> &pageAttributes();
const std::vector<Attribute<LabelGrid>> &labelAttributes();
const std::vector<Attribute<PipelineSource>> &pipelineAttributes();

/// XML element name of each element kind ("label", "field", ...).
QString elementTag(ElementKind kind);
bool elementKindFromTag(const QString &tag, ElementKind *kind);
QString bandKindName(BandKind kind);
/// Reads a band kind's name; returns the reason when it is none, empty when read.
QString readBandKind(const QString &name, BandKind *kind);

} // namespace report::format
