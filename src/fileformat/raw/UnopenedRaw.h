// Camera raw formats that Virn knows by name but does not open: NEF (and NRW), ORF, ARW and PEF. Their files are TIFF
// structures whose first directory holds only a small preview; a file with one of their extensions is claimed here
// and refused with a text that names the format, so that the registry never offers that preview as the photo.
#pragma once

#include "fileformat/raw/ReadOnlyFormat.h"

namespace Nirax::Document::FileFormat {

/// The identity of one such format.
struct UnopenedRawIdentity {
    const char* extension;
    const char* filter;
    std::initializer_list<const char*> extensions;
    unsigned caps;
    eFileType type;
    const char* refusal; ///< marked for translation in the context "FileFormat"
};

class UnopenedRawFormat : public ReadOnlyFormat {
public:
    explicit UnopenedRawFormat(const UnopenedRawIdentity& identity) : m_identity(identity) {}

    const char* Extension() const override { return m_identity.extension; }
    const char* SupportedExtensions() const override { return m_identity.filter; }
    eFileType FileFormatType() const override { return m_identity.type; }
    Caps BaseCaps() const override { return Caps::fromInt(int(m_identity.caps)); }

    /// True for a file whose name has one of the format's extensions; other devices are not of this format.
    bool CanLoadFile(QIODevice* device) const override;
    /// No other reader may offer such a file's small first directory as its picture or its facts.
    bool RefusalIsFinal() const override { return true; }

    bool LoadPlane(QIODevice* device, PixelPlane&, SmartPtr<cProfile>&, shared_ptr<MetaData>&, QImage*,
                   ProgressData*) const override {
        return refuse(device);
    }
    bool LoadRawData(QIODevice* device, PixelPlane&, SmartPtr<cProfile>&, shared_ptr<MetaData>&,
                     ProgressData*) const override {
        return refuse(device);
    }
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>&) const override { return refuse(device); }
    bool GetImageInfo(QIODevice* device, ImageInfoStruct&) const override { return refuse(device); }
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override {
        refuse(device);
        return {};
    }
    bool LoadThumbnail(QIODevice* device, QImage&, unsigned, ProgressData*) const override { return refuse(device); }

private:
    bool refuse(QIODevice* device) const;

    const UnopenedRawIdentity& m_identity;
};

/// True for a format of this kind: the program offers its type nowhere, and refuses its files before anything else.
inline bool isRefusedByName(const FileFormatBase& format) {
    return dynamic_cast<const UnopenedRawFormat*>(&format) != nullptr;
}

extern const UnopenedRawIdentity nefIdentity, orfIdentity, arwIdentity, pefIdentity;

class FileFormatNef : public UnopenedRawFormat {
public:
    FileFormatNef() : UnopenedRawFormat(nefIdentity) {}
};
class FileFormatOrf : public UnopenedRawFormat {
public:
    FileFormatOrf() : UnopenedRawFormat(orfIdentity) {}
};
class FileFormatArw : public UnopenedRawFormat {
public:
    FileFormatArw() : UnopenedRawFormat(arwIdentity) {}
};
class FileFormatPef : public UnopenedRawFormat {
public:
    FileFormatPef() : UnopenedRawFormat(pefIdentity) {}
};

} // namespace Nirax::Document::FileFormat
