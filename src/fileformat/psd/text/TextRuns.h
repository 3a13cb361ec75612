// The runs of a text document as the type-tool data counts them: paragraphs, style runs and the fonts they use.
#pragma once

#include "document/TextLayer.h"
#include "fileformat/NodeTree.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

namespace Nirax::Document::FileFormat {

/// A paragraph's alignment as the type-tool data codes it.
enum class Justification : int { Left = 0, Right = 1, Centre = 2, Full = 6 };

/// One font of the font set, with the styles that are drawn without a face of their own.
struct PSDFont {
    enum : int { SyntheticItalic = 1, SyntheticBold = 2 };

    int index = 0;
    QString name; ///< PostScript name.
    int synthetic = 0;

    bool operator==(const PSDFont& other) const { return name == other.name && synthetic == other.synthetic; }
};

/// Each paragraph and each style run counts its characters and the separator after them, so both totals are the
/// length of the text plus one.
struct TextRuns {
    QString text; ///< Paragraphs separated by carriage returns, without a last one.
    std::vector<int> paragraphLengths;
    std::vector<QTextBlockFormat> paragraphFormats;
    std::vector<int> styleLengths;
    std::vector<QTextCharFormat> styleFormats;
    std::vector<QFont> styleFonts; ///< Each run's font, unset properties taken from the document's.
    std::vector<PSDFont> fonts;
    std::vector<int> runFonts; ///< Each run's index into `fonts`.
};

TextRuns CollectTextRuns(const QTextDocument& document);

/// Adds "EngineDict" and "ResourceDict" to the "EngineData" container. Font sizes are stored in pixels at the
/// resolution given, the vertical one of the file, which is what readers divide them by.
void BuildEngineData(PContainerNode engineData, const TextRuns& runs, const TextLayer::sDataHolder& content,
                     double resolution);

/// The node's attribute "Type" marks a descriptor item or an array; these set it.
PDataNode typedNode(const QByteArray& name, const QVariant& value, const QVariant& type);
PContainerNode typedContainer(const QByteArray& name, const QVariant& type);

} // namespace Nirax::Document::FileFormat
