<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Tonalità/Saturazione</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizza</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Tonalità/Saturazione</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Luminosità/Contrasto</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Luminosità/Contrasto</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolvi</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Brucia colore</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Scherma colore</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation> Eliminare il gruppo “%1” con il suo contenuto o solo il gruppo?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Punto di controllo %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Selezione %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Area di lavoro non definita</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Area di lavoro in modifica</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Sovrapposizione colore</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Ombra esterna</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Ombra interna</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Raso</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Bagliore esterno</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Bagliore interno</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Smusso</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Taglio obliquo</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Salvataggio automatico</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Posiziona stato</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Elimina stati</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Fine gruppo</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Inverti stato</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Nuovo livello artistico</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Raggruppa livelli</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Nuova maschera di livello</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Applica maschera di livello</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Rimuovi livelli</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Rimuovi maschera di livello</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Rimuovi effetto di livello</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Rimuovi effetti di livello</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Separa livelli</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Rimuovi livello</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Duplica effetto di livello</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Duplica effetti di livello</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Copia effetto di livello</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Copia effetti di livello</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Copia maschera di livello</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplica livello</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Duplica livelli</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Copia livello</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Copia livelli</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Mostra livelli</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Nascondi livelli</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Mostra livello</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Nascondi livello</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Disattiva tutti gli effetti</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Attiva tutti gli effetti</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Disattiva effetto</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Attiva effetto</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Collega maschera al livello</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Scollega maschera dal livello</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Disattiva maschera di livello</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Attiva maschera di livello</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Blocco modificato</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Blocca selezione</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Sblocca selezione</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Aggiungi alfa alla selezione</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Sottrai alfa dalla selezione</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Interseca alfa con la selezione</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Aggiungi maschera alla selezione</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Sottrai maschera dalla selezione</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Interseca maschera con la selezione</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Rasterizza livello</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Unisci tutto</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Unisci visibili</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Unisci gruppo</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Unisci livelli</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Riseleziona</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Cancella canali</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Livello tramite taglio</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Livello tramite copia</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Cancella guide</translation>
    </message>
</context>
</TS>
