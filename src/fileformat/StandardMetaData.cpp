#include "fileformat/StandardMetaData.h"

#include "fileformat/FileFormatBase.h"

namespace Nirax::Document::FileFormat {

Resolution Resolution::ofScreen() {
    const double perInch = screenResolution();
    return {perInch, perInch, Inch};
}

Resolution Resolution::of(const shared_ptr<MetaData>& metaData) {
    const auto stored = [&](const char* name) { return metaData ? metaData->GetValue("/STD", name) : QVariant(); };
    const QVariant x = stored("XResolution"), y = stored("YResolution"), unit = stored("ResolutionUnit");
    if (!x.isValid() || !y.isValid() || !unit.isValid())
        return ofScreen();
    return {x.toDouble(), y.toDouble(), Unit(unit.toInt())};
}

void storeMetaData(shared_ptr<MetaData>& metaData, PContainerNode root, const char* format, const ISize& size,
                   const Resolution& resolution) {
    root.GetOrCreateContainer("TMP")
        .GetOrCreateContainer("FileHints")
        .AddNode(PDataNode("FileFormat", QString(format)));

    PContainerNode standard = root.GetOrCreateContainer("STD");
    standard.AddNode(PDataNode("XResolution", resolution.x));
    standard.AddNode(PDataNode("YResolution", resolution.y));
    standard.AddNode(PDataNode("ResolutionUnit", int(resolution.unit)));
    standard.AddNode(PDataNode("Width", unsigned(size.width)));
    standard.AddNode(PDataNode("Height", unsigned(size.height)));
    NodeContainerToMetaData(metaData, root);
}

} // namespace Nirax::Document::FileFormat
