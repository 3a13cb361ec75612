<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Ridisegna una fotografia con linee luminose.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Elaborazione batch</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>Cartelle di &amp;origine</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Cartella di &amp;destinazione</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>I tuoi originali non vengono mai sovrascritti.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Preset</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Salvati</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Letto solo in parte</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltati</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;Nuovo batch</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>Apri cartella di des&amp;tinazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ritaglia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina il riquadro per spostarlo, trascina fuori dal riquadro per ruotarlo. &lt;b&gt;Maiusc&lt;/b&gt; ne mantiene la forma, &lt;b&gt;Alt&lt;/b&gt; il centro; &lt;b&gt;Ctrl&lt;/b&gt; ne traccia uno nuovo.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>Sito web di NIRAX</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Cancella elenco</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Home page di %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Elaborazione batch...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>&amp;Guida di %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>Informazioni su %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>Carica preset...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>Salva preset...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilato con Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>L&apos;elaborazione batch è stata interrotta</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>L&apos;elaborazione batch è stata annullata</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>L&apos;elaborazione batch è terminata</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 di %n immagine salvata in “%2”.</numerusform>
            <numerusform>%1 di %n immagini salvate in “%2”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tempo impiegato: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Impostazioni correnti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Aggiungi una cartella di origine</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>Nelle cartelle di origine non ci sono immagini.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>Impossibile creare la cartella di destinazione: “%1” non è una cartella.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>La cartella di destinazione “%1” è protetta da scrittura.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>Impossibile creare la cartella di destinazione in “%1”, che è protetta da scrittura.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>%n file nella cartella di destinazione verrebbe sostituito.</numerusform>
            <numerusform>%n file nella cartella di destinazione verrebbero sostituiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Immagine %1 di %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Errore nell&apos;apertura della libreria di texture</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Errore di elaborazione</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>Impossibile applicare la decorazione. Scegli un&apos;altra texture o un&apos;altra immagine, oppure disattivala.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Avviso di caricamento</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>“%1” è stato aperto.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>Il risultato per “%1” non è stato salvato. Salvarlo ora?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrompere l&apos;elaborazione dell&apos;immagine?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>Un valore non ha una chiave valida.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Questo non è un file di preset.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Il file non contiene preset.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>Il file contiene più di %1 preset.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Un testo di un preset contiene un carattere danneggiato.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un preset deve avere un nome.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Il nome di un preset non può contenere “{;}” o “{=}”.</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Un testo in un preset non può contenere “{;}” o “{=}”.</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Preset (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (modificato)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Il mio preset</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Salva le impostazioni correnti come:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Il preset “%1” esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Eliminare il preset “%1”?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Eliminare tutti i tuoi preset e tenere solo quelli integrati?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>Impossibile importare “%1”.
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Hai già tutti i preset di “%1”.</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>Impossibile esportare i preset in “%1”.
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>“%1” è un preset integrato. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>Le modifiche fatte con i pennelli andranno perse. Continuare?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>“Sì” esegue di nuovo l&apos;effetto con le nuove impostazioni. “Salva come visualizzata” salva l&apos;immagine com&apos;è sullo schermo, con il lavoro dei pennelli e le impostazioni dell&apos;ultima esecuzione, senza le modifiche più recenti.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Salva come visualizzata</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>Impossibile aprire “%1”.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>L&apos;immagine è troppo piccola. L&apos;effetto richiede almeno %1 pixel per lato.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Errore di elaborazione</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>Memoria insufficiente per elaborare l&apos;immagine. Può aiutare un limite più basso per la dimensione di elaborazione nelle opzioni.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>Impossibile salvare “%1”.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Errore di salvataggio</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Scala dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Dimensione della finestra di anteprima (pixel)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Limite di dimensione per l&apos;elaborazione (megapixel)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Zoom iniziale</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Pannello suggerimenti</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Sotto il pannello impostazioni</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Sotto la finestra immagine</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Usa la finestra file del sistema</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Blocca il pannello di controllo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixel</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 pixel, elaborata a %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Salvata come visualizzata, con le impostazioni dell&apos;ultima esecuzione: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvata: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF salvato: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Benvenuto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apri un&apos;immagine per iniziare. Punta su un controllo per leggere qui che cosa fa.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Affiancate&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Prima a sinistra, Dopo a destra, sincronizzate. Trascina o ingrandisci una delle due metà per guardare meglio, e premi &lt;b&gt;Salva&lt;/b&gt; per tenere il risultato.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Risultato&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Confrontalo con &lt;b&gt;Prima&lt;/b&gt; e premi &lt;b&gt;Salva&lt;/b&gt; per tenerlo. Se cambi un&apos;impostazione, torna l&apos;anteprima.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Anteprima&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il riquadro mostra l&apos;effetto mentre cambi le impostazioni. Trascinalo per guardare altrove e premi &lt;b&gt;Esegui&lt;/b&gt; per elaborare l&apos;intera immagine.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Apri&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre un&apos;immagine. Puoi anche trascinare un file sulla finestra.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salva&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva il risultato alla dimensione piena del file aperto. Se le impostazioni sono cambiate, prima viene eseguito l&apos;effetto.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Stampa immagine</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stampa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stampa il risultato su una pagina o come poster.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Elaborazione batch</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elaborazione batch&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica un preset a intere cartelle di immagini.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Annulla l&apos;ultima pennellata.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripeti&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ripristina la pennellata annullata.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esegui&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applica l&apos;effetto all&apos;intera immagine e mostra il risultato nella scheda &lt;b&gt;Dopo&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opzioni&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cambia la lingua, il tema, la dimensione dell&apos;anteprima e altro.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guida&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre una breve guida nel browser.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Home page&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Apre la pagina web del programma nel browser.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Informazioni&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Anteprima&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra l&apos;effetto in un riquadro. Trascina il riquadro o fai doppio clic dove deve andare. Tieni premuto il pulsante del mouse al suo interno per vedere l&apos;originale.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina per scorrere l&apos;immagine. Tenendo premuta la &lt;b&gt;barra spaziatrice&lt;/b&gt; fai lo stesso con qualsiasi strumento.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic per ingrandire; tieni premuto &lt;b&gt;Alt&lt;/b&gt; per ridurre. I tasti &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; funzionano con qualsiasi strumento.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ritaglia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ritaglia l&apos;immagine secondo un riquadro che puoi spostare, ridimensionare e ruotare. Un ritaglio successivo può recuperare ciò che è stato tagliato.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Pennello storia</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pennello storia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ridipinge il risultato com&apos;era prima degli altri pennelli, oppure l&apos;immagine originale. &lt;b&gt;Fai clic con il tasto destro&lt;/b&gt; sull&apos;immagine per le sue impostazioni; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Sfumino</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sfumino&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Trascina i colori, come un dito nella pittura fresca. &lt;b&gt;Fai clic con il tasto destro&lt;/b&gt; sull&apos;immagine per le sue impostazioni; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schiarisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Schiarisce il risultato dove dipingi. &lt;b&gt;Fai clic con il tasto destro&lt;/b&gt; sull&apos;immagine per le sue impostazioni; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scurisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Scurisce il risultato dove dipingi. &lt;b&gt;Fai clic con il tasto destro&lt;/b&gt; sull&apos;immagine per le sue impostazioni; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; ne cambiano la dimensione.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Prima&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;immagine originale, con l&apos;anteprima delle impostazioni correnti.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dopo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il risultato dell&apos;ultima esecuzione.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Affiancate</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Affiancate&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Prima e Dopo una accanto all&apos;altra. Le due metà si spostano e si ingrandiscono insieme.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Apri o chiudi il pannello di controllo</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Ridisegna una foto con linee luminose</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Trascina un&apos;immagine su questa finestra, oppure scegline una.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Apri un&apos;immagine...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decorazione</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra solo i preset e i cinque controlli principali. Disattivalo per raggiungere tutte le impostazioni.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fai clic su una miniatura per usarne le impostazioni. Ognuna mostra l&apos;immagine aperta come la disegna quel preset.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salva preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva le impostazioni correnti con un nome a tua scelta.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Elimina preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Rimuove il preset scelto. Quelli integrati non possono essere eliminati.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Ripristina l&apos;elenco</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ripristina l&apos;elenco&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Rimuove tutti i tuoi preset e lascia quelli integrati.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Importa preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aggiunge all&apos;elenco i preset di un file. Nessuno dei tuoi viene sostituito.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esporta preset&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Scrive i tuoi preset in un file, per conservarli o per passarli ad altri.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Bagliore morbido</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Brina</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Filo d&apos;argento</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreale</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Inchiostro</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastello</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Acquaforte</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
</context>
<context>
    <name>VirnUIClass</name>
    <message>
        <source>VirnUI</source>
        <translation>VirnUI</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>tab name</comment>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dettaglio&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro definisce la quantità di linee che formano il disegno.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Intensità bagliore</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità bagliore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro regola la forza e la luminosità del bagliore.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Sfocatura immagine</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sfocatura immagine&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro modifica quanto viene ammorbidita l&apos;immagine. Semplifica l&apos;immagine e riduce l&apos;influenza dei bordi e dei contorni dell&apos;originale sul risultato.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Scurisci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro aggiunge toni più scuri all&apos;immagine e riempie le aree di nero.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Nitidezza dettagli</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nitidezza dettagli&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro aumenta la nitidezza delle linee.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversione</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se questa casella è selezionata in uno dei gruppi di parametri, l&apos;immagine appare più sfocata e l&apos;opzione &lt;b&gt;Scurisci&lt;/b&gt; schiarisce invece di scurire. Con una doppia inversione, quando sono selezionate entrambe le caselle, le linee luminose diventano contorni scuri.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Potenziamento</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Dettaglio extra</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Intensità bagliore extra</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Sfocatura immagine extra</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Scurisci extra</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Nitidezza dettagli extra</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Inversione extra</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro definisce quanto è illuminata l&apos;immagine. Con valori più alti l&apos;immagine è più chiara, con valori più bassi più scura.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contrasto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro aumenta (con valori maggiori di 0) o riduce (con valori minori di 0) la differenza tra le aree chiare e scure dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturazione&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia l&apos;intensità del colore, da un grigio neutro al colore più vivo.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colora&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Questa opzione ti permette di dare una tinta all&apos;immagine. Scegli un colore con un doppio clic sul campione colore, oppure prelevalo dall&apos;immagine con il contagocce, che si attiva con un clic sinistro sul campione. &lt;br&gt;Regola quanto viene mescolato il colore. Il valore massimo dà un effetto monocromatico (un solo colore).</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colora</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Dà una tinta all&apos;immagine. Puoi scegliere un colore nella finestra di dialogo che si apre con un doppio clic sul campione colore, oppure prelevarlo dall&apos;immagine con il contagocce, che si attiva con un clic sul campione.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Spostamento nelle luci</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Spostamento nelle luci&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia solo i pixel chiari.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Spostamento nelle ombre</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Spostamento nelle ombre&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia solo i pixel scuri.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Spostamento totale</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Spostamento totale&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro regola tutti i colori dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta l&apos;intensità del tratteggio.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lunghezza tratto</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lunghezza tratto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la lunghezza dei tratti e ti permette di ottenere risultati diversi: dalla puntinatura al tratteggio con lunghe linee dritte.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta l&apos;angolo di inclinazione dei tratti (in gradi).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Nessun browser web ha potuto aprire questa pagina:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Nessun file manager ha potuto aprire questa cartella:
%1</translation>
    </message>
</context>
</TS>
