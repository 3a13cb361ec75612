<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Zeichnet ein Foto in leuchtenden Linien neu.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>&amp;Quellordner</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>&amp;Zielordner</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Ihre Originale werden nie überschrieben.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Vorgabe</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Nur teilweise gelesen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;Neuer Stapel</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>Ziel&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zuschneiden&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie den Rahmen, um ihn zu verschieben, und außerhalb davon, um ihn zu drehen. &lt;b&gt;Umschalt&lt;/b&gt; behält seine Form, &lt;b&gt;Alt&lt;/b&gt; seine Mitte bei; mit &lt;b&gt;Strg&lt;/b&gt; ziehen Sie einen neuen auf.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>NIRAX-Website</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Homepage von %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>&amp;Hilfe zu %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>Über %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>Vorgabe laden...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>Vorgabe speichern...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Erstellt mit Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>Die Stapelverarbeitung wurde angehalten</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>Die Stapelverarbeitung wurde abgebrochen</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>Die Stapelverarbeitung ist abgeschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 von %n Bild in „%2“ gespeichert.</numerusform>
            <numerusform>%1 von %n Bildern in „%2“ gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Aktuelle Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Quellordner hinzufügen</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>In den Quellordnern sind keine Bilder.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>Der Zielordner kann nicht angelegt werden, da „%1“ kein Ordner ist.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>Der Zielordner „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>Der Zielordner kann in „%1“ nicht angelegt werden, da der Ordner schreibgeschützt ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>%n Datei im Zielordner würde ersetzt.</numerusform>
            <numerusform>%n Dateien im Zielordner würden ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Fehler beim Öffnen der Texturbibliothek</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Verarbeitungsfehler</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>Die Dekoration kann nicht angewendet werden. Wählen Sie eine andere Textur oder ein anderes Bild dafür, oder schalten Sie sie aus.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Warnung beim Laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>„%1“ wurde geöffnet.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>Das Ergebnis für „%1“ wurde nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Bildverarbeitung abbrechen?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>Ein Wert hat keinen gültigen Schlüssel.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Dies ist keine Vorgabendatei.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Die Datei enthält keine Vorgaben.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>Die Datei enthält mehr als %1 Vorgaben.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Ein Text einer Vorgabe enthält ein beschädigtes Zeichen.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorgabe braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Der Name einer Vorgabe darf weder „{;}“ noch „{=}“ enthalten.</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Ein Text in einer Vorgabe darf weder „{;}“ noch „{=}“ enthalten.</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Vorgaben (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (bearbeitet)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Meine Vorgabe</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Aktuelle Einstellungen speichern als:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Die Vorgabe „%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorgabe „%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Alle eigenen Vorgaben löschen und nur die mitgelieferten behalten?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Vorgaben exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>„%1“ kann nicht importiert werden.
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Sie haben bereits alle Vorgaben aus „%1“.</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>Die Vorgaben können nicht nach „%1“ exportiert werden.
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>„%1“ ist eine mitgelieferte Vorgabe. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>Die mit den Pinseln gemachten Änderungen gehen verloren. Fortfahren?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>„Ja“ führt den Effekt mit den neuen Einstellungen erneut aus. „Wie angezeigt speichern“ speichert das Bild, wie es auf dem Bildschirm steht: mit der Pinselarbeit und den Einstellungen des letzten Durchlaufs, ohne die neueren Änderungen.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Wie angezeigt speichern</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>Das Bild ist zu klein. Der Effekt braucht mindestens %1 Pixel auf jeder Seite.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Verarbeitungsfehler</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>Für die Verarbeitung des Bildes reicht der Speicher nicht. Eine niedrigere maximale Verarbeitungsgröße in den Optionen kann helfen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>„%1“ kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Skalierung der Oberfläche</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Design der Oberfläche</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Größe des Vorschaufensters (Pixel)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Maximale Verarbeitungsgröße (Megapixel)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Zoom beim Öffnen</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>In Fenster einpassen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Hinweisfeld</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Unter den Einstellungen</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Unter dem Bildfenster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Dateidialog des Systems verwenden</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bedienfeld fixieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 Pixel, verarbeitet bei %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Wie angezeigt gespeichert, mit den Einstellungen des letzten Durchlaufs: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF gespeichert: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Willkommen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Öffnen Sie ein Bild, um zu beginnen. Zeigen Sie auf ein Bedienelement, um hier zu erfahren, was es tut.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nebeneinander&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Links Vorher, rechts Nachher, im Gleichschritt. Ziehen oder zoomen Sie eine der Hälften, um genauer hinzusehen, und klicken Sie auf &lt;b&gt;Speichern&lt;/b&gt;, um das Ergebnis zu behalten.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ergebnis&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Vergleichen Sie es mit &lt;b&gt;Vorher&lt;/b&gt; und klicken Sie auf &lt;b&gt;Speichern&lt;/b&gt;, um es zu behalten. Wenn Sie eine Einstellung ändern, erscheint wieder die Vorschau.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorschau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Rahmen zeigt den Effekt, während Sie die Einstellungen ändern. Ziehen Sie ihn, um woanders hinzusehen, und klicken Sie auf &lt;b&gt;Ausführen&lt;/b&gt;, um das ganze Bild zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Öffnen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Öffnet ein Bild. Sie können auch eine Datei auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Speichern&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Speichert das Ergebnis in der vollen Größe der geöffneten Datei. Haben sich die Einstellungen geändert, wird zuerst der Effekt ausgeführt.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Drucken&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Druckt das Ergebnis auf einer Seite oder als Poster.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wendet eine Vorgabe auf ganze Ordner mit Bildern an.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rückgängig&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Nimmt den letzten Pinselstrich zurück.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Wiederholen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stellt den zurückgenommenen Pinselstrich wieder her.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ausführen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wendet den Effekt auf das ganze Bild an und zeigt das Ergebnis auf der Registerkarte &lt;b&gt;Nachher&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Optionen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ändert die Sprache, das Design, die Größe der Vorschau und mehr.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hilfe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Öffnet eine kurze Anleitung in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Homepage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Öffnet die Webseite des Programms in Ihrem Browser.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Info&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorschau&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Zeigt den Effekt in einem Rahmen. Ziehen Sie den Rahmen oder doppelklicken Sie dorthin, wo er hin soll. Halten Sie die Maustaste darin gedrückt, um das Original zu sehen.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Hand&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie, um das Bild zu verschieben. Mit gedrückter &lt;b&gt;Leertaste&lt;/b&gt; geht das mit jedem Werkzeug.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie, um einzuzoomen; halten Sie &lt;b&gt;Alt&lt;/b&gt; gedrückt, um auszuzoomen. Die Tasten &lt;b&gt;+&lt;/b&gt; und &lt;b&gt;-&lt;/b&gt; wirken bei jedem Werkzeug.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zuschneiden&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Schneidet das Bild auf einen Rahmen zu, den Sie verschieben, in der Größe ändern und drehen können. Ein späterer Zuschnitt kann zurückholen, was abgeschnitten wurde.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Protokollpinsel</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Protokollpinsel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Malt das Ergebnis zurück, wie es vor den anderen Pinseln war, oder das Originalbild. &lt;b&gt;Rechtsklick&lt;/b&gt; ins Bild öffnet seine Einstellungen; &lt;b&gt;[&lt;/b&gt; und &lt;b&gt;]&lt;/b&gt; ändern seine Größe.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Wischfinger</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Wischfinger&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Zieht die Farben mit, wie ein Finger durch nasse Farbe. &lt;b&gt;Rechtsklick&lt;/b&gt; ins Bild öffnet seine Einstellungen; &lt;b&gt;[&lt;/b&gt; und &lt;b&gt;]&lt;/b&gt; ändern seine Größe.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aufhellen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Macht das Ergebnis dort heller, wo Sie malen. &lt;b&gt;Rechtsklick&lt;/b&gt; ins Bild öffnet seine Einstellungen; &lt;b&gt;[&lt;/b&gt; und &lt;b&gt;]&lt;/b&gt; ändern seine Größe.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abdunkeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Macht das Ergebnis dort dunkler, wo Sie malen. &lt;b&gt;Rechtsklick&lt;/b&gt; ins Bild öffnet seine Einstellungen; &lt;b&gt;[&lt;/b&gt; und &lt;b&gt;]&lt;/b&gt; ändern seine Größe.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorher&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Das Originalbild mit der Vorschau der aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nachher&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Das Ergebnis des letzten Durchlaufs.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nebeneinander&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Vorher und Nachher nebeneinander. Beide Hälften werden gemeinsam verschoben und gezoomt.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Bedienfeld ein- oder ausklappen</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Ein Foto in leuchtenden Linien neu zeichnen</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Ziehen Sie ein Bild in dieses Fenster, oder wählen Sie eines aus.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Bild öffnen...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Dekoration</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Zeigt nur die Vorgaben und die fünf wichtigsten Regler. Schalten Sie es aus, um alle Einstellungen zu erreichen.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorgaben&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf eine Miniatur, um ihre Einstellungen zu verwenden. Jede zeigt das geöffnete Bild so, wie diese Vorgabe es zeichnet.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorgabe speichern&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Speichert die aktuellen Einstellungen unter einem Namen Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorgabe löschen</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorgabe löschen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Entfernt die gewählte Vorgabe. Die mitgelieferten Vorgaben lassen sich nicht löschen.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Liste zurücksetzen</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Liste zurücksetzen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Entfernt alle eigenen Vorgaben und behält die mitgelieferten.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorgaben importieren&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fügt der Liste die Vorgaben aus einer Datei hinzu. Keine Ihrer Vorgaben wird ersetzt.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Vorgaben exportieren</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vorgaben exportieren&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Schreibt Ihre eigenen Vorgaben in eine Datei, um sie zu sichern oder weiterzugeben.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Sanftes Leuchten</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seide</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Silberdraht</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinte</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Radierung</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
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
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt fest, wie viele Linien die Zeichnung bilden.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Leuchtstärke</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Leuchtstärke&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mit dem Parameter stellen Sie Stärke und Helligkeit des Leuchtens ein.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Weichzeichnung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert, wie stark das Bild geglättet wird. Er vereinfacht das Bild und verringert den Einfluss der Kanten und Konturen des Originals auf das Ergebnis.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abdunkeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter fügt dem Bild dunklere Töne hinzu und füllt Bereiche mit Schwarz.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Detailschärfe</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detailschärfe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter verstärkt die Schärfe der Linien.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Umkehrung</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Umkehrung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist dieses Kontrollkästchen in einer der Parametergruppen aktiviert, wirkt das Bild weicher, und die Option &lt;b&gt;Abdunkeln&lt;/b&gt; hellt stattdessen auf. Bei doppelter Umkehrung, wenn beide Kontrollkästchen aktiviert sind, werden aus hellen Leuchtlinien dunkle Konturen.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Extra-Detail</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Extra-Leuchtstärke</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Extra-Weichzeichnung</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Extra-Abdunkeln</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Extra-Detailschärfe</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Extra-Umkehrung</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Helligkeit&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt fest, wie hell das Bild beleuchtet ist. Höhere Werte machen das Bild heller, niedrigere dunkler.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Kontrast&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter vergrößert (bei Werten über 0) oder verringert (bei Werten unter 0) den Unterschied zwischen hellen und dunklen Bereichen des Bildes.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sättigung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Farbintensität von neutralem Grau bis zur leuchtendsten Farbe.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Färben&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mit dieser Option geben Sie dem Bild einen Farbstich. Wählen Sie eine Farbe per Doppelklick auf das Farbfeld, oder nehmen Sie sie mit der Pipette aus dem Bild auf, die ein Linksklick auf das Farbfeld aktiviert. &lt;br&gt;Stellen Sie ein, wie stark die Farbe beigemischt wird. Der höchste Wert ergibt einen einfarbigen Effekt.</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Färben</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Gibt dem Bild einen Farbstich. Sie können eine Farbe im Dialog wählen, der sich per Doppelklick auf das Farbfeld öffnet, oder sie mit der Pipette aus dem Bild aufnehmen, die ein einfacher Klick auf das Farbfeld aktiviert.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Verschiebung in Lichtern</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Verschiebung in Lichtern&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert nur helle Pixel.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Verschiebung in Tiefen</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Verschiebung in Tiefen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert nur dunkle Pixel.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Gesamtverschiebung</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Gesamtverschiebung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter verändert alle Farben des Bildes.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensität&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt die Stärke der Schraffur fest.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Strichlänge</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strichlänge&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Länge der Striche. So erreichen Sie verschiedene Ergebnisse: von einer Punktierung bis zur Schraffur mit langen geraden Linien.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt den Neigungswinkel der Striche fest (in Grad).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Kein Webbrowser konnte diese Seite öffnen:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Kein Dateimanager konnte diesen Ordner öffnen:
%1</translation>
    </message>
</context>
</TS>
