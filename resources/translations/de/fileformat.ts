<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>Nicht unterstützte Farbtiefe!</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>Beschädigte Datei!</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>Die Datei ist beschädigt, ein Teil des Bildes fehlt.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>Die Datei enthält kein zusammengefügtes Bild ihrer Ebenen, und die Ebenen konnten nicht gelesen werden; das Bild bleibt daher leer.</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>Schreibfehler!</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>Positionierungsfehler!</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>Nicht unterstützter Farbraum!</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>Ungültiges TIFF-Tag!</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>Die Datei ist sequenziell!</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>JpegFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>Ungültige Blockgröße!</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>CRC-Fehler!</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>Lesen über das Dateiende hinaus!</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>Eine Einstellungsebene wurde mit Standardwerten geladen.</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>Eine Einstellungsebene wurde ohne ihre Korrektur geladen.</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>Der Chunk &apos;IHDR&apos; fehlt!</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>Der Chunk &apos;IDAT&apos; fehlt!</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>Der Chunk &apos;IEND&apos; fehlt!</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>Die Bildbreite ist null!</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>Die Bildhöhe ist null!</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>Ungültige Farbtiefe!</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>Ungültiger Farbtyp!</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>Unbekanntes Komprimierungsverfahren!</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>Unbekanntes Filterverfahren!</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>Unbekanntes Interlace-Verfahren!</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>Ungültige Palettengröße!</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>Unbekanntes Komprimierungsverfahren des Profils!</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>PsdFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>Der Ebenenkanal ist für dieses Dateiformat zu groß!</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>Zu viele Ebenen für dieses Dateiformat!</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Cr2FileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>CrwFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>DngFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>KdcFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>MosFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>RafFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>Ungültiges Tag!</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Rw2FileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>SrwFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Nikon-Raw-Dateien (NEF) können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Olympus-Raw-Dateien (ORF) können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Sony-Raw-Dateien (ARW) können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Pentax-Raw-Dateien (PEF) können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>Werte außerhalb des Bereichs, den die Datei für sie angibt, oder außerhalb von 0 bis 1, wo sie keinen angibt, wurden beschnitten.</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>TiffFileStruct kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>High-Dynamic-Range-Bild (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>NIRAX-Dokument (*.nirax)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Photoshop-Format (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Photoshop-Format für große Dokumente (*.psb)</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>Tagged Image File Format (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Canon-Raw-Format(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Canon-Raw-Format(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Adobe Digital Negative(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Kodak-Raw-Format(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Mamiya-Raw-Format(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Fujifilm-Raw-Format(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Panasonic-Raw-Format(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Samsung-Raw-Format(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Nikon-Raw-Format(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Olympus-Raw-Format(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Sony-Raw-Format(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Pentax-Raw-Format(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>Das Bild ist mit einer Komprimierung gespeichert, die nicht gelesen werden kann (Nummer %1).</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>Das Bild ist mit der Komprimierung %1 gespeichert, die nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>Die Datei ist beschädigt: Ihr Vorschaubild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>Die Farbmatrizen der Datei sind beschädigt.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>Die Datei enthält kein zusammengefügtes Bild ihrer Ebenen, und dem aus ihren Ebenen erstellten Bild kann ein Teil fehlen.</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>Das Bild ist als BigTIFF gespeichert, das nicht gelesen werden kann.</translation>
    </message>
</context>
</TS>
