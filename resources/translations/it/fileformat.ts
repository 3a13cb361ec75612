<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>Profondità di bit non supportata!</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>Formato di file non valido</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>File danneggiato!</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>Il file è danneggiato e manca una parte dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>Il file non contiene un&apos;immagine dei suoi livelli uniti e non è stato possibile leggere i livelli, quindi l&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>Errore di lettura!</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>Errore di scrittura!</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>Errore di posizionamento!</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>Annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>Spazio colore non supportato!</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>Tag TIFF non valido!</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>Il file è sequenziale!</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>Impossibile creare JpegFileStruct!</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>Dimensione del blocco non valida!</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>Errore CRC!</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>Lettura oltre la fine del file!</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>Un livello di regolazione è stato caricato con i parametri predefiniti.</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>Un livello di regolazione è stato caricato senza la sua regolazione.</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>Chunk &apos;IHDR&apos; mancante!</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>Chunk &apos;IDAT&apos; mancante!</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>Chunk &apos;IEND&apos; mancante!</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>La larghezza dell&apos;immagine è zero!</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>L&apos;altezza dell&apos;immagine è zero!</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>Profondità di bit non valida!</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>Tipo di colore non valido!</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>Metodo di compressione sconosciuto!</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>Metodo di filtro sconosciuto!</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>Metodo di interlacciamento sconosciuto!</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>Dimensione della tavolozza non valida!</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>Metodo di compressione del profilo sconosciuto!</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>Impossibile creare PsdFileStruct!</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>Il canale del livello è troppo grande per questo formato di file!</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>Troppi livelli per questo formato di file!</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Impossibile creare Cr2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>Impossibile creare CrwFileStruct!</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>Impossibile creare DngFileStruct!</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>Impossibile creare KdcFileStruct!</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>Impossibile creare MosFileStruct!</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>Impossibile creare RafFileStruct!</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>Tag non valido!</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Impossibile creare Rw2FileStruct!</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>Impossibile creare SrwFileStruct!</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Impossibile aprire i file raw Nikon (NEF)</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Impossibile aprire i file raw Olympus (ORF)</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Impossibile aprire i file raw Sony (ARW)</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Impossibile aprire i file raw Pentax (PEF)</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>I campioni fuori dall&apos;intervallo che il file indica per loro, o fuori da 0–1 dove il file non ne indica, sono stati tagliati.</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>Impossibile creare TiffFileStruct!</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Bitmap di Windows (*.bmp)</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>Immagine ad alta gamma dinamica (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>Joint Photographic Experts Group (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>Documento NIRAX (*.nirax)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Formato Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Formato Photoshop per documenti grandi (*.psb)</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>Tagged Image File Format (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Formato raw Canon(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Formato raw Canon(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Adobe Digital Negative(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Formato raw Kodak(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Formato raw Mamiya(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Formato raw Fujifilm(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Formato raw Panasonic(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Formato raw Samsung(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Formato raw Nikon(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Formato raw Olympus(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Formato raw Sony(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Formato raw Pentax(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Non è un’immagine</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>L’immagine è salvata con una compressione che non può essere letta (numero %1).</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>L’immagine è salvata con la compressione %1, che non può essere letta.</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>Il file è danneggiato: la sua immagine di anteprima non può essere letta.</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>Le matrici di colore del file sono danneggiate.</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>Il file non contiene un’immagine dei suoi livelli uniti, e all’immagine ricavata dai livelli può mancare una parte.</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>L’immagine è salvata come BigTIFF, che non può essere letto.</translation>
    </message>
</context>
</TS>
