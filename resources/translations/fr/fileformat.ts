<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>Profondeur de couleur non prise en charge&#xa0;!</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>Format de fichier incorrect</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>Fichier endommagé&#xa0;!</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>Le fichier est endommagé et une partie de l&apos;image manque.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>Le fichier ne contient aucune image de ses calques fusionnés, et ses calques n&apos;ont pas pu être lus : l&apos;image est donc vide.</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>Erreur de lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>Erreur d&apos;écriture&#xa0;!</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>Erreur de positionnement&#xa0;!</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>Annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>Espace colorimétrique non pris en charge&#xa0;!</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>Balise TIFF incorrecte&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>Le fichier est séquentiel&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>Impossible de créer JpegFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>Taille de bloc non valide&#xa0;!</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>Erreur CRC&#xa0;!</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>Lecture au-delà de la fin du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>Un calque de réglage a été chargé avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>Un calque de réglage a été chargé sans son réglage.</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>Bloc «&#xa0;IHDR&#xa0;» manquant&#xa0;!</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>Bloc «&#xa0;IDAT&#xa0;» manquant&#xa0;!</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>Bloc «&#xa0;IEND&#xa0;» manquant&#xa0;!</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>La largeur de l&apos;image est nulle&#xa0;!</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>La hauteur de l&apos;image est nulle&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>Profondeur de couleur non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>Type de couleur non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>Méthode de compression inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>Méthode de filtrage inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>Méthode d&apos;entrelacement inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>Taille de palette non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>Méthode de compression du profil inconnue&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>Impossible de créer PsdFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>La couche du calque est trop grande pour ce format de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>Trop de calques pour ce format de fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Impossible de créer Cr2FileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>Impossible de créer CrwFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>Impossible de créer DngFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>Impossible de créer KdcFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>Impossible de créer MosFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>Impossible de créer RafFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>Balise incorrecte&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Impossible de créer Rw2FileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>Impossible de créer SrwFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Les fichiers raw Nikon (NEF) ne peuvent pas être ouverts</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Les fichiers raw Olympus (ORF) ne peuvent pas être ouverts</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Les fichiers raw Sony (ARW) ne peuvent pas être ouverts</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Les fichiers raw Pentax (PEF) ne peuvent pas être ouverts</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>Les valeurs hors de la plage que le fichier leur donne, ou hors de 0 à 1 s&apos;il n&apos;en donne aucune, ont été écrêtées.</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>Impossible de créer TiffFileStruct&#xa0;!</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>Image à grande gamme dynamique (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>Document NIRAX (*.nirax)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Format Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Format Photoshop grand document (*.psb)</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>Tagged Image File Format (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Format raw Canon(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Format raw Canon(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Adobe Digital Negative(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Format raw Kodak(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Format raw Mamiya(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Format raw Fujifilm(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Format raw Panasonic(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Format raw Samsung(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Format raw Nikon(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Format raw Olympus(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Format raw Sony(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Format raw Pentax(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Ce n’est pas une image</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>L’image est enregistrée avec une compression qui ne peut pas être lue (numéro %1).</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>L’image est enregistrée avec la compression %1, qui ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>Le fichier est endommagé : son image d’aperçu ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>Les matrices de couleur du fichier sont endommagées.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>Le fichier ne contient aucune image de ses calques fusionnés, et une partie de l’image formée à partir de ses calques peut manquer.</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>L’image est enregistrée au format BigTIFF, qui ne peut pas être lu.</translation>
    </message>
</context>
</TS>
