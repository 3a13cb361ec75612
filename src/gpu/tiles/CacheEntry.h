// Turns the pixels of a pyramid into texels: picks the texture format and, where the profiles differ, keeps a copy in
// the monitor's colours that is filled only where it is looked at. Shared by the grids that show the same channels of
// the same pyramid on the same monitor. GUI thread only.
#pragma once

#include "cmm/Processing.h"
#include "datastorage/pyramids/PyramidPP.h"
#include "gpu/gl/TexFormat.h"

#include <memory>
#include <optional>

namespace Nirax::GPU {

class sCacheEntry {
public:
    /// The entry for these colour channels, or for all if they do not fit the pyramid.
    static std::shared_ptr<sCacheEntry> Get(const DataStorage::DataPyramid* pyramid,
                                            const DataStorage::ChannelSet& channels,
                                            const DataStorage::ProfilePtr& monitor);

    sCacheEntry(const DataStorage::DataPyramid* pyramid, const DataStorage::ChannelSet& channels,
                const DataStorage::ProfilePtr& monitor);

    /// Catches up with a source that has changed wholly.
    void Prepare();
    /// Writes a rectangle of a level as texels; false, writing nothing, for an entry without a texture format.
    bool GetData(int level, const IRect& rect, std::uint8_t* texels, int pitch);

    void SourceFullDirty() { m_stale = true; }
    /// Acts once for each stamp, however many grids pass it on.
    void SourcePartialDirty(int stamp);

    const DataStorage::DataPyramid& Pyramid() const { return *m_pyramid; }
    const DataStorage::ProfilePtr& Monitor() const { return m_monitor; }
    /// None when the pyramid cannot be shown.
    eTexFormat TextureFormat() const { return m_format; }
    /// Grey pictures and single channels are shown as they are, on any monitor.
    bool IsColorManaged() const { return TexPixelSize(m_format) == 4; }

private:
    void InitData();
    void InitIndexed();
    void InitColor(DataStorage::ColorSpace space, bool alpha);
    void keepConvertedCopy();
    /// Into the monitor's colours; null where there is nothing to convert, or no way to.
    CMM::cProcessing::ptr_t ConverterFor(const DataStorage::ProfilePtr& profile, const DataStorage::PixelFormat& input,
                                         const DataStorage::PixelFormat& output) const;

    void ReadDirect(const DataStorage::PyramidLevel& level, const IRect& rect, std::uint8_t* texels, int pitch) const;
    void InvertInk(const DataStorage::PyramidLevel& level, const IRect& rect, std::uint8_t* texels, int pitch) const;
    void ReadConverted(int level, const IRect& rect, std::uint8_t* texels, int pitch);
    void ConvertPiece(const DataStorage::PyramidLevel& source, DataStorage::PixelPlane& target,
                      const IRect& rect) const;

    const DataStorage::DataPyramid* m_pyramid;
    DataStorage::ChannelSet m_channels; ///< The colour channels shown.
    DataStorage::ProfilePtr m_monitor;
    bool m_stale = false;
    int m_stamp = 0;

    eTexFormat m_format = eTexFormat::None;
    DataStorage::PixelFormat m_textureLayout;
    DataStorage::ChannelSet m_hidden;
    std::optional<DataStorage::DataPalette> m_palette; ///< In the monitor's colours.

    CMM::cProcessing::ptr_t m_converter;        ///< Only with a converted copy.
    DataStorage::PixelFormat m_sourceLayout;    ///< What it reads; hidden channels are gaps.
    DataStorage::PixelFormat m_convertedLayout; ///< What it writes.
    DataStorage::PyramidPP m_converted;
};

} // namespace Nirax::GPU
