<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Redessine une photo en lignes lumineuses.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>&amp;Dossiers source</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Dossier &amp;cible</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Vos originaux ne sont jamais écrasés.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>Préré&amp;glage</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Enregistrées</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Lue en partie seulement</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorées</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;Nouveau lot</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>Ou&amp;vrir le dossier cible</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Dé&amp;marrer</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Recadrage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser le cadre pour le déplacer, à l&apos;extérieur pour le faire pivoter. &lt;b&gt;Maj&lt;/b&gt; conserve sa forme, &lt;b&gt;Alt&lt;/b&gt; son centre&#xa0;; &lt;b&gt;Ctrl&lt;/b&gt; en trace un nouveau.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>Site web NIRAX</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Page d&apos;accueil de %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>&amp;Aide de %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>À propos de %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>Charger un préréglage...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>Enregistrer le préréglage...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilé avec Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>Le lot a été arrêté</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>Le lot a été annulé</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>Le lot est terminé</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 image sur %n enregistrée dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>Images enregistrées dans «&#xa0;%2&#xa0;»&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Réglages actuels</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Ajouter un dossier source</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>Les dossiers source ne contiennent aucune image.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>Le dossier cible ne peut pas être créé, car «&#xa0;%1&#xa0;» n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>Le dossier cible «&#xa0;%1&#xa0;» est protégé en écriture.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>Le dossier cible ne peut pas être créé dans «&#xa0;%1&#xa0;», qui est protégé en écriture.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>%n fichier du dossier cible serait remplacé.</numerusform>
            <numerusform>%n fichiers du dossier cible seraient remplacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Erreur à l&apos;ouverture de la bibliothèque de textures</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Erreur de traitement</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>La décoration ne peut pas être appliquée. Choisissez une autre texture ou image pour elle, ou désactivez-la.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Avertissement au chargement</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>«&#xa0;%1&#xa0;» a été ouvert.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>Le résultat de «&#xa0;%1&#xa0;» n&apos;a pas été enregistré. L&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrompre le traitement de l&apos;image&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>Une valeur n&apos;a pas de clé valide.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Ce n&apos;est pas un fichier de préréglages.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Le fichier ne contient aucun préréglage.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>Le fichier contient plus de %1 préréglages.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Un texte d&apos;un préréglage contient un caractère endommagé.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un préréglage doit avoir un nom.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Le nom d&apos;un préréglage ne peut pas contenir «&#xa0;{;}&#xa0;» ni «&#xa0;{=}&#xa0;».</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Un texte de préréglage ne peut pas contenir «&#xa0;{;}&#xa0;» ni «&#xa0;{=}&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Préréglages (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Mon préréglage</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Enregistrer les réglages actuels sous&#xa0;:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Supprimer tous vos préréglages et ne garder que les préréglages intégrés&#xa0;?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Exporter les préréglages</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être importé.
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Vous avez déjà tous les préréglages de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>Les préréglages ne peuvent pas être exportés vers «&#xa0;%1&#xa0;».
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est un préréglage intégré. Veuillez choisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>Les modifications faites au pinceau seront perdues. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>Oui exécute à nouveau l&apos;effet avec les nouveaux réglages. Enregistrer tel quel enregistre l&apos;image affichée, avec ses retouches au pinceau et les réglages de sa dernière exécution, sans les modifications plus récentes.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Enregistrer tel quel</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>L&apos;image est trop petite. L&apos;effet demande au moins %1 pixels de chaque côté.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Erreur de traitement</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>La mémoire est insuffisante pour traiter l&apos;image. Une limite de taille de traitement plus basse dans les options peut aider.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Échelle de l&apos;interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Thème de l&apos;interface</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Taille de la fenêtre d&apos;aperçu (pixels)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Limite de taille de traitement (mégapixels)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Échelle initiale</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Adapter à la vue</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Panneau des conseils</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Sous le panneau des réglages</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Sous la fenêtre d&apos;image</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Utiliser le sélecteur de fichiers du système</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Verrouiller le panneau de contrôle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 pixels, traitée en %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Enregistrée telle qu&apos;affichée, avec les réglages de sa dernière exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bienvenue&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvrez une image pour commencer. Pointez sur une commande pour savoir ici ce qu&apos;elle fait.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Côte à côte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Avant à gauche, Après à droite, synchronisés. Faites glisser ou zoomez l&apos;une ou l&apos;autre moitié pour regarder de plus près, et cliquez sur &lt;b&gt;Enregistrer&lt;/b&gt; pour garder le résultat.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Résultat&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Comparez-le avec &lt;b&gt;Avant&lt;/b&gt; et cliquez sur &lt;b&gt;Enregistrer&lt;/b&gt; pour le garder. Modifier un réglage fait revenir l&apos;aperçu.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aperçu&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le cadre montre l&apos;effet pendant que vous modifiez les réglages. Faites-le glisser pour regarder ailleurs, et cliquez sur &lt;b&gt;Exécuter&lt;/b&gt; pour traiter toute l&apos;image.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ouvrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre une image. Vous pouvez aussi déposer un fichier sur la fenêtre.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Enregistrer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Enregistre le résultat à la taille réelle du fichier ouvert. L&apos;effet est d&apos;abord exécuté si les réglages ont changé.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imprimer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imprime le résultat, sur une page ou en affiche.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applique un préréglage à des dossiers entiers d&apos;images.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Annuler&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Annule le dernier coup de pinceau.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rétablir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Rétablit le coup de pinceau annulé.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exécuter&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Applique l&apos;effet à toute l&apos;image et affiche le résultat dans l&apos;onglet &lt;b&gt;Après&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Options&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Change la langue, le thème, la taille de l&apos;aperçu et plus encore.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aide&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre un guide rapide dans votre navigateur.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Page d&apos;accueil&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ouvre la page web du programme dans votre navigateur.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;À propos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche la version du programme.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aperçu&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Affiche l&apos;effet dans un cadre. Faites glisser le cadre, ou double-cliquez là où il doit aller. Maintenez le bouton de la souris enfoncé dans le cadre pour voir l&apos;original.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Main&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Faites glisser pour faire défiler l&apos;image. Maintenir la barre d&apos;&lt;b&gt;espace&lt;/b&gt; enfoncée fait de même avec n&apos;importe quel outil.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez pour zoomer&#xa0;; maintenez &lt;b&gt;Alt&lt;/b&gt; pour dézoomer. Les touches &lt;b&gt;+&lt;/b&gt; et &lt;b&gt;-&lt;/b&gt; fonctionnent avec tous les outils.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Recadrage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Recadre l&apos;image selon un cadre que vous pouvez déplacer, redimensionner et faire pivoter. Un recadrage ultérieur peut rétablir ce qui a été coupé.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Pinceau d&apos;historique</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pinceau d&apos;historique&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Repeint le résultat tel qu&apos;il était avant les autres pinceaux, ou l&apos;image originale. &lt;b&gt;Clic droit&lt;/b&gt; sur l&apos;image pour ses réglages&#xa0;; &lt;b&gt;[&lt;/b&gt; et &lt;b&gt;]&lt;/b&gt; changent sa taille.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Doigt&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Étale les couleurs, comme un doigt dans de la peinture fraîche. &lt;b&gt;Clic droit&lt;/b&gt; sur l&apos;image pour ses réglages&#xa0;; &lt;b&gt;[&lt;/b&gt; et &lt;b&gt;]&lt;/b&gt; changent sa taille.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Éclaircir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Éclaircit le résultat là où vous peignez. &lt;b&gt;Clic droit&lt;/b&gt; sur l&apos;image pour ses réglages&#xa0;; &lt;b&gt;[&lt;/b&gt; et &lt;b&gt;]&lt;/b&gt; changent sa taille.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Assombrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Assombrit le résultat là où vous peignez. &lt;b&gt;Clic droit&lt;/b&gt; sur l&apos;image pour ses réglages&#xa0;; &lt;b&gt;[&lt;/b&gt; et &lt;b&gt;]&lt;/b&gt; changent sa taille.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Avant&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;L&apos;image originale, avec l&apos;aperçu des réglages actuels.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Après&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Le résultat de la dernière exécution.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Côte à côte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Avant et Après l&apos;un à côté de l&apos;autre. Les deux moitiés se déplacent et zooment ensemble.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Replier ou déplier le panneau de contrôle</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Redessiner une photo en lignes lumineuses</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Déposez une image sur cette fenêtre, ou choisissez-en une.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Ouvrir une image...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Décoration</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Express</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Express&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;N&apos;affiche que les préréglages et les cinq réglages principaux. Désactivez-le pour accéder à tous les réglages.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Préréglages&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cliquez sur une vignette pour utiliser ses réglages. Chacune montre l&apos;image ouverte telle que ce préréglage la dessine.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Enregistrer le préréglage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Conserve les réglages actuels sous le nom de votre choix.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Supprimer le préréglage&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Supprime le préréglage choisi. Les préréglages intégrés ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Réinitialiser la liste</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Réinitialiser la liste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Supprime tous vos préréglages et garde les préréglages intégrés.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Importer des préréglages&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajoute à la liste les préréglages d&apos;un fichier. Aucun des vôtres n&apos;est remplacé.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exporter les préréglages</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exporter les préréglages&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Écrit vos préréglages dans un fichier, pour les sauvegarder ou les partager.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Lueur douce</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Soie</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Givre</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Fil d&apos;argent</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore boréale</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Encre</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Eau-forte</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Publier</translation>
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
        <translation>Effet</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Détail&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Ce paramètre définit la quantité de lignes qui forment le dessin.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Intensité de la lueur</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensité de la lueur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle la force et la luminosité de l&apos;effet de lueur.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Flou de l&apos;image</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Flou de l&apos;image&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie le degré de lissage de l&apos;image. Il simplifie l&apos;image et réduit l&apos;influence des bords et des contours de la photo originale sur le résultat.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Assombrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre ajoute des nuances plus sombres à l&apos;image et remplit les zones de noir.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Netteté des détails</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Netteté des détails&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre renforce la netteté des lignes.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversion&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Si cette case est cochée dans l&apos;un des groupes de paramètres, l&apos;image paraît plus floue et l&apos;option &lt;b&gt;Assombrir&lt;/b&gt; éclaircit. Avec une double inversion, lorsque les deux cases sont cochées, les lignes lumineuses deviennent des contours sombres.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Renfort</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Détail renforcé</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Lueur renforcée</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Flou renforcé</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Assombrir renforcé</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Netteté renforcée</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Inversion renforcée</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit l&apos;éclairage de l&apos;image. Avec des valeurs élevées, l&apos;image est plus claire&#xa0;; avec des valeurs basses, elle est plus sombre.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contraste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre augmente (valeurs supérieures à 0) ou diminue (valeurs inférieures à 0) la différence entre les zones claires et sombres de l&apos;image.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturation&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie l&apos;intensité des couleurs, d&apos;un gris neutre à la couleur la plus vive.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Coloriser&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cette option ajoute une teinte colorée à l&apos;image. Choisissez une couleur en double-cliquant sur la pastille de couleur, ou prélevez-la dans l&apos;image avec la pipette, activée par un clic gauche sur la pastille. &lt;br&gt;Réglez le degré de mélange des couleurs. La valeur maximale donne un effet monochrome (une seule couleur).</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Coloriser</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajoute une teinte colorée à l&apos;image. Vous pouvez choisir une couleur dans la boîte de dialogue qui s&apos;ouvre par un double-clic sur la pastille de couleur, ou la prélever dans l&apos;image avec la pipette, activée par un simple clic sur la pastille.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Décalage dans les clairs</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Décalage dans les clairs&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre ne modifie que les pixels clairs.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Décalage dans les foncés</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Décalage dans les foncés&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre ne modifie que les pixels foncés.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Décalage global</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Décalage global&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle toutes les couleurs de l&apos;image.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la force de l&apos;effet de hachures.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Longueur des traits</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Longueur des traits&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la longueur des traits, ce qui permet d&apos;obtenir divers résultats&#xa0;: du pointillé à base de points jusqu&apos;aux hachures en longues lignes droites.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit l&apos;angle d&apos;inclinaison des traits (en degrés).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu ouvrir cette page&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu ouvrir ce dossier&#xa0;:
%1</translation>
    </message>
</context>
</TS>
