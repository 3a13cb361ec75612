<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>Nach einer Größenänderung (Option „Bild an Rahmen anpassen“ unter „Rahmen“) ist das Werkzeug nicht verwendbar. 
Schalten Sie die Option aus, verwenden Sie das Werkzeug und schalten Sie sie danach wieder ein.</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Größe, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die größte Breite einer Linie, die Sie mit dem Werkzeug ziehen.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Härte, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Härte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie weich der äußere Rand ist. Je höher der Wert, desto härter ist der Rand des Pinsels.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Stärke, %</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie stark abgedunkelt wird.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie stark aufgehellt wird.</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bereich&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie die Pixel bearbeitet werden:&lt;br&gt;&lt;b&gt;Tiefen&lt;/b&gt;. Dunkle Bereiche werden stärker bearbeitet als helle.&lt;br&gt;&lt;b&gt;Mitteltöne&lt;/b&gt;. Der Pinsel wirkt auf helle und dunkle Bereiche gleich.&lt;br&gt;&lt;b&gt;Lichter&lt;/b&gt;. Helle Bereiche des Bildes werden stärker bearbeitet als dunkle.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bereich&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie die Pixel bearbeitet werden:&lt;br&gt;&lt;b&gt;Tiefen&lt;/b&gt;. Dunkle Bereiche werden stärker bearbeitet als helle.&lt;br&gt;&lt;b&gt;Mitteltöne&lt;/b&gt;. Der Pinsel wirkt auf helle und dunkle Bereiche gleich.&lt;br&gt;&lt;b&gt;Lichter&lt;/b&gt;. Helle Bereiche des Bildes werden stärker bearbeitet als dunkle.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Härte, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Härte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie weich die Ränder des Werkzeugs sind. Je höher der Wert, desto härter ist der Rand des Pinsels.</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie weit der ursprüngliche Zustand wiederhergestellt wird. Bei niedrigen Werten wird weniger wiederhergestellt und mehr mit dem Effekt gemischt; bei 100 % wird das Original am vollständigsten wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Original wiederherstellen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aktiviert, bearbeitet der Pinsel alle Änderungen: Er schwächt den Virn-Effekt ebenso ab wie das Ergebnis der anderen Nachbearbeitungswerkzeuge. Ist es deaktiviert, bearbeitet der Pinsel nur die Änderungen der Werkzeuge und lässt den Virn-Effekt unberührt.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Stärke, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie stark die Farbe im Pinselstrich verwischt wird. Je höher der Wert, desto mehr Farbe wird verwischt.</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>1 Pixel</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>3 x 3 Durchschnitt</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>5 x 5 Durchschnitt</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>11 x 11 Durchschnitt</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>31 x 31 Durchschnitt</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>51 x 51 Durchschnitt</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Farbring anzeigen</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Abdeckfarbe</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abdeckfarbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Färbt den Teil des Bildes, der abgeschnitten wird, in einer Farbe und Deckkraft Ihrer Wahl ein. Das Ergebnis ändert sich dadurch nicht.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>Der Rahmen ist zu klein: Ein Zuschnitt muss mindestens 5 Pixel breit und 5 Pixel hoch sein.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>Der Zuschneidebereich liegt außerhalb des Ausgangsrechtecks.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>Das Bild kann nicht auf diesen Rahmen zugeschnitten werden: Ein Bild mit dieser Art von Bildwerten lässt sich nur ohne Drehung zuschneiden, und nur, wenn es Transparenz hat.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Zu klein: Der Effekt braucht mindestens %1 Pixel auf jeder Seite und zeigt darunter keine Vorschau.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Größe festlegen</translation>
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
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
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
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
</TS>
