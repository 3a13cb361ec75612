// What every format tells of a picture in "/STD", and the resolution that writers take from there. Any thread.
#pragma once

#include "base/Geometry.h"
#include "datastorage/planes/PixelPlane.h"
#include "fileformat/NodeTree.h"

namespace Nirax::Document::FileFormat {

/// Pixels per unit.
struct Resolution {
    /// Coded as in TIFF. Writers take any other code for centimetres.
    enum Unit : int { Inch = 2, Centimetre = 3 };

    double x = 72;
    double y = 72;
    Unit unit = Inch;

    /// The user's setting for files that state none.
    static Resolution ofScreen();

    /// That of "/STD" where the metadata, which may be null, has all three values; else that of the screen.
    static Resolution of(const shared_ptr<MetaData>& metaData);

    /// What turns x and y into pixels per metre. Formats differ in how long they take an inch to be.
    double unitsPerMetre(double inchesPerMetre) const { return unit == Inch ? inchesPerMetre : 100; }
};

/// Adds the format's name, such as "PNG", to "TMP/FileHints" and the size and resolution to "STD".
void addStandardNodes(PContainerNode root, const char* format, const ISize& size, const Resolution& resolution);

/// Adds those nodes, and then puts the whole tree into the metadata, unless that is null.
void storeMetaData(shared_ptr<MetaData>& metaData, PContainerNode root, const char* format, const ISize& size,
                   const Resolution& resolution);

/// The container "EXIF" for a picture that is being saved: what the metadata, which may be null, has there, with the
/// version, the size, the colour space and the date of creation brought up to date.
PContainerNode exifDirectory(const shared_ptr<MetaData>& metaData, const ISize& size, bool isSrgb);

/// Whether a picture being saved is in sRGB: its profile's description says so, or it has no profile and is RGB.
bool isSrgb(const DataStorage::PixelPlane& plane);

/// Adds to a main directory being written the tags of the loaded file's one ("/TMP/IFD0"), except those that the new
/// file's own rules replace and those the directory already has.
void addLoadedTags(PContainerNode& directory, const shared_ptr<MetaData>& metaData);

/// The GPS directory of the metadata, to be written below the main one. Empty without one.
PContainerNode gpsDirectory(const shared_ptr<MetaData>& metaData);

/// The XMP packet that was read with the picture; empty without one.
QByteArray xmpPacket(const shared_ptr<MetaData>& metaData);

} // namespace Nirax::Document::FileFormat
