<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>Unsupported bit depth!</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>Bad File Format</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>Damaged file!</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>The file is damaged, and part of the picture is missing.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>Read error!</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>Write error!</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>Seek error!</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>Canceled by user</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>Unsupported color space!</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>Bad TIFF tag!</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>File is sequential!</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>High Dynamic Range Image File (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>Can not create JpegFileStruct!</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>NIRAX Document (*.nirax)</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>Invalid block size!</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>CRC error!</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>Read past the end of the file!</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>An adjustment layer was loaded with default parameters.</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>An adjustment layer was loaded without its adjustment.</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>Missing &apos;IHDR&apos; chunk!</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>Missing &apos;IDAT&apos; chunk!</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>Missing &apos;IEND&apos; chunk!</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>Image width is zero!</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>Image height is zero!</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>Invalid bit depth!</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>Invalid color type!</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>Unknown compression method!</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>Unknown filter method!</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>Unknown interlace method!</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>Invalid palette size!</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>Unknown profile compression method!</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Photoshop Format (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Large Document Photoshop Format (*.psb)</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>Can not create PsdFileStruct!</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>The layer channel is too large for this file format!</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>Too many layers for this file format!</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Can not create Cr2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>Can not create CrwFileStruct!</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>Can not create DngFileStruct!</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>Can not create KdcFileStruct!</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>Can not create MosFileStruct!</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>Can not create RafFileStruct!</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>Bad tag!</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Can not create Rw2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>Can not create SrwFileStruct!</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Nikon raw files (NEF) cannot be opened</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Olympus raw files (ORF) cannot be opened</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Sony raw files (ARW) cannot be opened</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Pentax raw files (PEF) cannot be opened</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>Tagged Image File Format (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>Can not create TiffFileStruct!</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Canon raw format(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Canon raw format(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Adobe Digital Negative(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Kodak raw format(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Mamiya RAW format(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Fujifilm raw format(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Panasonic raw format(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Samsung raw format(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Nikon raw format(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Olympus raw format(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Sony raw format(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Pentax raw format(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Not a picture</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>The picture is stored with a compression that cannot be read (number %1).</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>The picture is stored with %1 compression, which cannot be read.</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>The file is damaged: its preview picture cannot be read.</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>The colour matrices of the file are damaged.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>The picture is stored as BigTIFF, which cannot be read.</translation>
    </message>
</context>
</TS>
