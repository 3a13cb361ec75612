<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileFormat</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Image types</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Mostra opzioni</translation>
    </message>
    <message>
        <source>Select file to open</source>
        <translation>Seleziona il file da aprire</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Seleziona i file da aprire</translation>
    </message>
    <message>
        <source>Transparency</source>
        <comment>Attention</comment>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>Attention</comment>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>EXIF/IPTC</source>
        <comment>Attention</comment>
        <translation>EXIF/IPTC</translation>
    </message>
    <message>
        <source>Layers</source>
        <comment>Attention</comment>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Color Space</source>
        <comment>Attention</comment>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <comment>Attention</comment>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>Nirax Info</source>
        <comment>Attention</comment>
        <translation>Informazioni Nirax</translation>
    </message>
    <message>
        <source>Attention! Lost data:</source>
        <comment>Attention</comment>
        <translation>Attenzione! Questi dati andranno persi:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Posizioni recenti</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>LookIn</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>FileType</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>AcceptSave</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>AcceptOpen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra file &amp;nascosti</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>N&amp;uova cartella</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verifica che il nome del file sia corretto.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good?</source>
        <translation>Eliminare “%1” definitivamente?</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n items for good?</source>
        <translation>
            <numerusform>Eliminare questo elemento definitivamente?</numerusform>
            <numerusform>Eliminare questi %n elementi definitivamente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be removed. This cannot be undone.</source>
        <translation>
            <numerusform>%n file verrà rimosso. L&apos;operazione non può essere annullata.</numerusform>
            <numerusform>%n file verranno rimossi. L&apos;operazione non può essere annullata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Nascondi opzioni</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella Home</translation>
    </message>
</context>
<context>
    <name>NiraxFileDialogClass</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Thumbnails View</source>
        <translation>Miniature</translation>
    </message>
</context>
<context>
    <name>NiraxFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Match OS X Finder</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Proprietà immagine</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>SaveOptionsBMPClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Compress (RLE)</source>
        <translation>Comprimi (RLE)</translation>
    </message>
    <message>
        <source>Flip row order</source>
        <translation>Inverti ordine delle righe</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
</context>
<context>
    <name>SaveOptionsDialogClass</name>
    <message>
        <source>Save Options</source>
        <translation>Opzioni di salvataggio</translation>
    </message>
</context>
<context>
    <name>SaveOptionsJpegClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Exif / IPTC</source>
        <translation>Exif / IPTC</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
    <message>
        <source>standard grey</source>
        <translation>grigio standard</translation>
    </message>
    <message>
        <source>standard CMYK</source>
        <translation>CMYK standard</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>The picture has no profile of its own, so the %1 profile is embedded.</source>
        <translation>L&apos;immagine non ha un profilo proprio, quindi viene incorporato il profilo %1.</translation>
    </message>
    <message>
        <source>The picture&apos;s own profile is embedded.</source>
        <translation>Viene incorporato il profilo dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Profile: %1 in its place</source>
        <translation>Profilo: %1 al suo posto</translation>
    </message>
    <message>
        <source>The %1 profile is embedded instead of the picture&apos;s own.</source>
        <translation>Viene incorporato il profilo %1 al posto di quello dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>SaveOptionsNiraxClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Exif/IPTC</source>
        <translation>Exif/IPTC</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source>CIE Lab</source>
        <translation>CIE Lab</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
</context>
<context>
    <name>SaveOptionsPNGClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlacciato</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
    <message>
        <source>standard grey</source>
        <translation>grigio standard</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>The picture has no profile of its own, so the %1 profile is embedded.</source>
        <translation>L&apos;immagine non ha un profilo proprio, quindi viene incorporato il profilo %1.</translation>
    </message>
    <message>
        <source>The picture&apos;s own profile is embedded.</source>
        <translation>Viene incorporato il profilo dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Profile: %1 in its place</source>
        <translation>Profilo: %1 al suo posto</translation>
    </message>
    <message>
        <source>The %1 profile is embedded instead of the picture&apos;s own.</source>
        <translation>Viene incorporato il profilo %1 al posto di quello dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>SaveOptionsPSDClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Exif/IPTC</source>
        <translation>Exif/IPTC</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source>CIE Lab</source>
        <translation>CIE Lab</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
</context>
<context>
    <name>SaveOptionsTiffClass</name>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Pack bits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Suddivisione</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Intera</translation>
    </message>
    <message>
        <source>Stripped</source>
        <translation>A strisce</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>A riquadri</translation>
    </message>
    <message>
        <source>Rows per strip</source>
        <translation>Righe per striscia</translation>
    </message>
    <message>
        <source>Tile width</source>
        <translation>Larghezza riquadro</translation>
    </message>
    <message>
        <source>Tile height</source>
        <translation>Altezza riquadro</translation>
    </message>
    <message>
        <source>Byte order</source>
        <translation>Ordine dei byte</translation>
    </message>
    <message>
        <source>Intel (LSB)</source>
        <translation>Intel (LSB)</translation>
    </message>
    <message>
        <source>Motorola (MSB)</source>
        <translation>Motorola (MSB)</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Ordine dei pixel</translation>
    </message>
    <message>
        <source>Interleaved (RGBRGB)</source>
        <translation>Interfoliato (RGBRGB)</translation>
    </message>
    <message>
        <source>Per channel (RRGGBB)</source>
        <translation>Per canale (RRGGBB)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Exif / IPTC</source>
        <translation>Exif / IPTC</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>JPEG Quality</source>
        <translation>Qualità JPEG</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Scala di grigio</translation>
    </message>
    <message>
        <source>CIE Lab</source>
        <translation>CIE Lab</translation>
    </message>
    <message>
        <source> (Alpha)</source>
        <translation> (alfa)</translation>
    </message>
    <message>
        <source>standard grey</source>
        <translation>grigio standard</translation>
    </message>
    <message>
        <source>standard CMYK</source>
        <translation>CMYK standard</translation>
    </message>
    <message>
        <source>standard Lab</source>
        <translation>Lab standard</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>The picture has no profile of its own, so the %1 profile is embedded.</source>
        <translation>L&apos;immagine non ha un profilo proprio, quindi viene incorporato il profilo %1.</translation>
    </message>
    <message>
        <source>The picture&apos;s own profile is embedded.</source>
        <translation>Viene incorporato il profilo dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Profile: %1 in its place</source>
        <translation>Profilo: %1 al suo posto</translation>
    </message>
    <message>
        <source>The %1 profile is embedded instead of the picture&apos;s own.</source>
        <translation>Viene incorporato il profilo %1 al posto di quello dell&apos;immagine.</translation>
    </message>
</context>
</TS>
