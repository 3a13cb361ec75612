// The type-tool block of a layer ("TySh"): the text of a text layer as the layered format keeps it, so that it stays
// editable. Its body holds a transform, a text descriptor with the engine data and a warp descriptor; the layer record
// frames it. Reading works on the body's bytes alone, so a damaged block never disturbs the rest of the file.
#pragma once

#include "base/Geometry.h"
#include "document/TextLayer.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/NodeTree.h"

namespace Nirax::Document {
class DocumentData;
}

namespace Nirax::Document::FileFormat {

/// What the text layer of a record takes from the record, the file and the document being built.
struct TextLayerPlace {
    IPoint offset;                          ///< The record's: the left and top of its pixels.
    DPoint resolution;                      ///< The file's, in pixels per inch.
    const DocumentData* document = nullptr; ///< Its canvas, channels, sample type and profile; required.
};

// Reading.

/// Reads a block body into `textData`: "Transform", "TxLr", "warp" and "Rectangle". False, adding nothing, when the
/// body is damaged (cut short, an item of an unknown type, nesting too deep): then the layer has no text.
bool ReadLayerTextData(const QByteArray& body, PContainerNode textData);

/// The editable text layer of the tree, with its content, rendering and offset; null when the tree holds no text
/// that the layer shows faithfully (vertical or warped text, scaled glyphs, ...). The caller gives it the record's
/// name, flags, blending and mask, and adds it to the document.
shared_ptr<TextLayer> GetTextLayer(const PContainerNode& textData, const TextLayerPlace& place);

/// Both steps: a block body to a text layer, or null.
shared_ptr<TextLayer> TextLayerFromTypeTool(const QByteArray& body, const TextLayerPlace& place);

// Writing.

/// The tree of a text layer's content placed at `offset` (the layer's): "Transform", "Rectangle", "TxLr" and "warp".
/// `resolution` is the file's vertical one, in which the font sizes are stored whatever the layer's own resolution,
/// since the reader takes them in the file's (`TextLayerPlace::resolution`); 0 counts as 72.
PContainerNode BuildTypeToolData(const TextLayer::sDataHolder& content, const IPoint& offset, double resolution);

/// Writes the block body of such a tree at the writer's position, padded to an even length; returns its size, 0 for
/// an empty tree, which writes nothing. The writer must allow seeking back: the engine data's length is patched.
quint64 WriteLayerTextData(BaseReadWrite& writer, const PContainerNode& textData);

/// The same body in memory; empty for an empty tree.
QByteArray WriteLayerTextData(const PContainerNode& textData);

/// Both steps: the block body of a text layer for a file of that vertical resolution; empty for a layer without
/// content.
QByteArray TypeToolFromTextLayer(const TextLayer& layer, double resolution);

} // namespace Nirax::Document::FileFormat
