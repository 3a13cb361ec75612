<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Tonwertkorrektur</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Gradationskurven</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Farbton/Sättigung</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Tontrennung</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Farbton/Sättigung</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Hindurchwirken</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Sprenkeln</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Ineinanderkopieren</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation> Die Gruppe „%1“ mit ihrem Inhalt löschen oder nur die Gruppe?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Zwischenstand %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Auswahl %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Arbeitsbereich nicht festgelegt</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Arbeitsbereich wird gerade geändert</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Farbüberlagerung</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Schlagschatten</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Schatten nach innen</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Schein nach außen</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Schein nach innen</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Abgeflachte Kante</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Schräge</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Zustand ansteuern</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Zustände löschen</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Gruppe beenden</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Zustand umschalten</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Neue künstlerische Ebene</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Ebenen gruppieren</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Neue Ebenenmaske</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Ebenenmaske anwenden</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Ebenen entfernen</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Ebenenmaske entfernen</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Ebeneneffekt entfernen</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Ebeneneffekte entfernen</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Ebenengruppierung aufheben</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Ebene entfernen</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Ebeneneffekt duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Ebeneneffekte duplizieren</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Ebeneneffekt kopieren</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Ebeneneffekte kopieren</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Ebenenmaske kopieren</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Ebene duplizieren</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Ebenen duplizieren</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Ebene kopieren</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Ebenen kopieren</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Schrittweise nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Schrittweise nach hinten</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Ebenen einblenden</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Ebenen ausblenden</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Ebene einblenden</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Ebene ausblenden</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Alle Effekte deaktivieren</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Alle Effekte aktivieren</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Effekt deaktivieren</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Effekt aktivieren</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Maske mit Ebene verbinden</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Maske von Ebene lösen</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Ebenenmaske deaktivieren</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Ebenenmaske aktivieren</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Fixierung geändert</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Auswahl fixieren</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Auswahl lösen</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Alpha zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Alpha von Auswahl abziehen</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Alpha mit Auswahl schneiden</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Maske zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Maske von Auswahl abziehen</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Maske mit Auswahl schneiden</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Ebene rastern</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alle zusammenfügen</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Sichtbare zusammenfügen</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Gruppe zusammenfügen</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Ebenen zusammenfügen</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Erneut auswählen</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Ebene durch Ausschneiden</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Ebene durch Kopie</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Hilfslinien löschen</translation>
    </message>
</context>
</TS>
