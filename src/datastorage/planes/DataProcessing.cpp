#include "datastorage/planes/DataProcessing.h"

#include <QtGlobal>

#include <optional>

namespace Nirax::DataStorage {
namespace {

using Arguments = std::span<const DataProcessingArgument>;

void checkType(const BaseDataProcessing& kernel, int index, const DataChannel& channel) {
    if (kernel.ArgumentType(index) != channel.type())
        qFatal("Different type of argument%d ( DataChannel: %d, Function: %d )\n", index, int(channel.type()),
               int(kernel.ArgumentType(index)));
}

// One input, and the tile of it that the piece in hand lies in.
struct Input {
    const DataChannel* channel = nullptr;
    IPoint offset{};
    std::optional<DataChannel> snapshot;
    DataChannel::TileReadOnly tile;
    int tileIndex = DataChannel::TileReadOnly::noTile;
    int firstSample = 0;
    bool uniform = false;
    SampleValue value;

    // A uniform tile is opened only if its samples turn out to be needed.
    void moveTo(const IRect& piece) {
        const IPoint corner = piece.topLeft() - offset;
        firstSample = sampleIndex(corner.x, corner.y);
        const int index = channel->tileIndex({tileOf(corner.x), tileOf(corner.y)});
        if (std::exchange(tileIndex, index) != index)
            uniform = channel->isTileMonotone(index, &value);
    }

    const void* samples() {
        tile.switchTo(tileIndex);
        return tile.data(firstSample);
    }

    void close() {
        tileIndex = DataChannel::TileReadOnly::noTile;
        tile.switchTo(tileIndex);
    }
};

// Computes the tiles of the result, each in pieces that lie inside one tile of every input.
class TileProcessor {
public:
    TileProcessor(const BaseDataProcessing& kernel, DataChannel& result, Arguments arguments)
        : m_kernel(kernel), m_result(result), m_inputs(m_storage.data(), arguments.size()),
          m_forceHint(kernel.ForceMonotoneHint()) {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            Input& input = m_inputs[i];
            input.channel = arguments[i].channel;
            input.offset = arguments[i].offset;
            // Read at another place, the result would feed on its own output.
            if (input.channel == &result && input.offset != IPoint{})
                input.channel = &input.snapshot.emplace(result);
            input.tile = DataChannel::TileReadOnly(input.channel);
        }
    }

    void process(const TilePiece& tile) {
        m_tileIndex = m_result.tileIndex(tile.tile);
        const IRect& area = tile.rect;
        for (int top = area.top, bottom; top < area.bottom; top = bottom) {
            bottom = nextEdge(top, area.bottom, &IPoint::y);
            for (int left = area.left, right; left < area.right; left = right) {
                right = nextEdge(left, area.right, &IPoint::x);
                processPiece({tile.tile, {left, top, right, bottom}});
            }
        }
        for (Input& input : m_inputs)
            input.close();
    }

private:
    using Pointers = std::array<const void*, BaseDataProcessing::maxInputs>;

    // Where, after `from`, the next tile of any input begins.
    int nextEdge(int from, int limit, int IPoint::*axis) const {
        for (const Input& input : m_inputs)
            limit = std::min(limit, from + tileSide - withinTile(from - input.offset.*axis));
        return limit;
    }

    void processPiece(const TilePiece& piece) {
        Pointers values{};
        bool askHint = m_forceHint;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            m_inputs[i].moveTo(piece.rect);
            if (m_inputs[i].uniform) {
                values[i] = &m_inputs[i].value;
                askHint = true;
            }
        }

        const int hint = askHint ? m_kernel.MonotoneHint({values.data(), m_inputs.size()}) : Hint::Compute;
        if (hint == Hint::Uniform)
            fillWithOneResult(piece, values);
        else if (hint >= 1 && hint <= std::ssize(m_inputs))
            copyInput(piece, m_inputs[hint - 1]);
        else if (hint != Hint::Unchanged)
            compute(piece);
    }

    // The kernel is told which inputs are one value, so that the sample takes the path that the hint chose.
    void fillWithOneResult(const TilePiece& piece, Pointers in) {
        unsigned uniform = 0;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            if (!in[i])
                in[i] = m_inputs[i].samples();
            uniform |= unsigned(m_inputs[i].uniform) << i;
        }
        SampleValue result;
        m_kernel.DoKnowingUniform(&result, {in.data(), m_inputs.size()}, {1, 1}, m_tileIndex, uniform);
        fill(piece, &result);
    }

    static bool isWholeTile(const TilePiece& piece) {
        return piece.rect.width() == tileSide && piece.rect.height() == tileSide;
    }

    /// A whole tile becomes the shared tile of the value; any other piece is written into the result's own tile.
    void fill(const TilePiece& piece, const void* value) {
        if (isWholeTile(piece))
            return m_result.fillRect(piece.rect, value);
        DataChannel::TileReadWrite(m_result, m_tileIndex).fill(piece.rect, value);
    }

    /// The result itself in its own place keeps its samples, but its tile becomes its own and is marked changed.
    /// Only a whole tile of the same type is shared.
    void copyInput(const TilePiece& piece, Input& input) {
        if (input.channel == &m_result) {
            const DataChannel::TileReadWrite touched(m_result, m_tileIndex);
            return;
        }
        const ChannelType type = m_result.type();
        if (input.uniform) {
            SampleValue value;
            convertMemory(&value, &input.value, type, input.channel->type(), 1);
            return fill(piece, &value);
        }
        if (isWholeTile(piece) && input.channel->type() == type)
            return m_result.copy(*input.channel, piece.rect.translated(-input.offset), piece.rect.topLeft());
        const DataChannel::TileReadWrite out(m_result, m_tileIndex);
        const int size = m_result.elementSize(), inputSize = input.channel->elementSize();
        convertMemory2D(out.data(piece.firstSample()), input.samples(), type, input.channel->type(), piece.rect.width(),
                        piece.rect.height(), size, inputSize, tileSide * size, tileSide * inputSize);
    }

    void compute(const TilePiece& piece) {
        const DataChannel::TileReadWrite out(m_result, m_tileIndex);
        Pointers in{};
        unsigned uniform = 0;
        for (std::size_t i = 0; i < m_inputs.size(); ++i) {
            in[i] = m_inputs[i].channel == &m_result ? out.data(piece.firstSample()) : m_inputs[i].samples();
            uniform |= unsigned(m_inputs[i].uniform) << i;
        }
        const ISize size{piece.rect.width(), piece.rect.height()};
        m_kernel.DoKnowingUniform(out.data(piece.firstSample()), {in.data(), m_inputs.size()},
                                  size.width == tileSide ? ISize{tileSide * size.height, 1} : size, m_tileIndex,
                                  uniform);
    }

    const BaseDataProcessing& m_kernel;
    DataChannel& m_result;
    std::array<Input, BaseDataProcessing::maxInputs> m_storage;
    std::span<Input> m_inputs;
    bool m_forceHint;
    int m_tileIndex = 0;
};

// False when stopped.
bool processRegion(TileProcessor& processor, const IRegion& region, BaseProgressData* progress) {
    int tiles = 0;
    for (const IRect& rect : region)
        tiles += TileRange(rect).count();
    setEstimate(progress, tiles);
    for (const IRect& rect : region) {
        for (const TilePiece& tile : TileRange(rect)) {
            processor.process(tile);
            if (!countStep(progress))
                return false;
        }
    }
    return true;
}

void fillOutside(const DataProcessingResult& result, const IRect& overlap) {
    SampleValue value;
    if (!convertMemory(&value, &result.fillValue, result.channel->type(), ChannelType::UInt8, 1))
        return;
    IRegion outside = result.region;
    outside.Exclude(overlap);
    for (const IRect& rect : outside)
        result.channel->fillRect(rect, &value);
}

} // namespace

void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result, Arguments inputs,
                    BaseProgressData* progress) {
    if (stopRequested(progress))
        return;
    if (std::ssize(inputs) > BaseDataProcessing::maxInputs)
        qFatal("DataProcessing with %d arguments\n", int(inputs.size()));
    checkType(kernel, 0, *result.channel);
    if (result.region.isEmpty())
        return;

    IRect overlap = result.channel->rect();
    for (int index = 1; const DataProcessingArgument& input : inputs) {
        checkType(kernel, index++, *input.channel);
        overlap &= input.channel->rect().translated(input.offset);
    }

    IRegion working = result.region;
    if (!overlap.contains(working.BoundsBox()))
        working.ClipTo(overlap);
    if (!working.isEmpty()) {
        TileProcessor processor(kernel, *result.channel, inputs);
        if (!processRegion(processor, working, progress))
            return;
    }
    if (result.fillOutside)
        fillOutside(result, overlap);
}

} // namespace Nirax::DataStorage
