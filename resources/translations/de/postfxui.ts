<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Dekoration</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dekoration&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Auf der Registerkarte &lt;b&gt;Dekoration&lt;/b&gt; stellen Sie die Leinwand ein, wenden einen Rahmen an und fügen dem Bild einen Text hinzu.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rahmen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen &lt;b&gt;Rahmen&lt;/b&gt;, um die Optionen freizugeben.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Striche</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Passepartout</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie, um ein Texturmuster zu wählen.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Breite des Rahmens.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Texturhelligkeit</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texturhelligkeit&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Um den Rahmen abzudunkeln, wählen Sie einen Wert unter 0, um ihn aufzuhellen, einen über 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vertikal spiegeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aktiviert, tauschen Außen- und Innenkante des Rahmens die Plätze.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Bild an Rahmen anpassen</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bild an Rahmen anpassen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aktiviert, wird das Bild so skaliert, dass es in den Rahmen passt. Ist es deaktiviert, liegt der Rahmen über dem Bild.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Textur spiegeln</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textur spiegeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Fügt die Kanten der Textur durch Spiegelung zusammen. Aktivieren Sie das Kontrollkästchen, um Nahtstellen zu beseitigen: Die Textur wird gespiegelt, damit ein weicher Übergang entsteht.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Helligkeit angleichen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Beseitigt die Nahtstellen, indem die Helligkeit der Texturmuster gemittelt wird, damit ein weicher Übergang entsteht.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie, um ein Texturmuster zu wählen.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Breite des Rahmens.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texturhelligkeit&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Um den Rahmen abzudunkeln, wählen Sie einen Wert unter 0, um ihn aufzuhellen, einen über 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vertikal spiegeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aktiviert, tauschen Außen- und Innenkante des Rahmens die Plätze.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Horizontal spiegeln&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen, um den linken und den rechten Teil der Textur zu vertauschen.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Um 90° drehen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen, um die Texturmuster entlang der Bildränder zu drehen.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>In Ecken 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;In Ecken 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen, um die Muster in den Ecken zu drehen.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld und wählen Sie eine Farbe für die Linien, die den Rahmen bilden.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld und wählen Sie eine Farbe für die Linien, die den Rahmen bilden.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aktiviert, sind die Linien transparent.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensität&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Hier ändern Sie, wie deutlich die Linien zu sehen sind.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stellen Sie die Breite des Rahmens ein.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Anzahl der Striche</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Anzahl der Striche&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Legen Sie fest, wie viele Striche auf jeder Seite des Rahmens gezeichnet werden.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Strichbreite</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strichbreite&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stellen Sie die Breite der Linien ein.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Strichlänge</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Strichlänge&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Legt die Länge der Linien fest (in % der Rahmengröße).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zufallswert&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Verteilung der Striche im Rahmen zufällig. Jede Zahl ergibt eine bestimmte Verteilung der Striche.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Dunkle/helle Ränder</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dunkle/helle Ränder&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt fest, wie stark die Bildränder abgedunkelt (bei negativen Werten) oder aufgehellt (bei positiven Werten) werden.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert den Wirkungsbereich des Effekts.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Form&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Beeinflusst die Rundung der Ränder und ändert den mittleren Teil des Bildes von einem Rechteck (bei negativen Werten) zu einem Kreis (bei positiven Werten).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Weicher Übergang</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Weicher Übergang&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Stellen Sie ein, wie weich die Grenze zwischen dem abgedunkelten Bereich und dem mittleren Teil ist. Ein höherer Wert verstärkt das Ausblenden.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Verschieben Sie die weiße Markierung, um die Vignette zu versetzen. Die aktuellen Koordinaten der Mitte sehen Sie in den Feldern X und Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Breite des Passepartouts.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Passepartoutfarbe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld und wählen Sie eine Farbe.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Schrägschnittbreite</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schrägschnittbreite&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt die Stärke der Schnittkante fest (in % der gesamten Passepartoutbreite).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Farbe des Schrägschnitts&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld und wählen Sie eine Farbe.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Neigung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wählen Sie die Richtung des Schrägschnitts.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schatten&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter stellt die Stärke des Schattens an der Innenkante des Passepartouts ein.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lichtquelle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Verschieben Sie die Markierung auf der Kugel, um die Lichtquelle festzulegen, die das Aussehen des Schattens bestimmt.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fase&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Größe der schrägen Kante in den Ecken.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rund&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die innere Ecke wird abgerundet.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Eckig&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die innere Ecke hat eine rechtwinklige Form.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Signiert das Bild mit einem Text oder einem Logo. Die Registerkarten wirken von links nach rechts: Ziehen Sie diese ans Ende, um über einem Rahmen zu signieren.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen &lt;b&gt;Text&lt;/b&gt; und geben Sie den Text in das Feld ein.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Geben Sie den Text in das Feld ein (höchstens 250 Zeichen).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Text&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Um die Farbe des Textes zu ändern, klicken Sie auf das Farbfeld und wählen Sie im Dialog eine neue Farbe.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Kontur&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Farbe des äußeren Scheins ändern Sie in dem Dialog, der sich mit einem Klick auf das Farbfeld öffnet. &lt;br&gt;Mit einem Rechtsklick setzen Sie die Farbe zurück und leeren das Farbfeld.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schrift&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Aufklappliste enthält die Systemschriften, die Sie für den Text verwenden können.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Schrift&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Aufklappliste enthält die Systemschriften, die Sie für den Text verwenden können.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Kursiv&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Setzt den Text kursiv.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fett&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Setzt den Text fett.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Unterstrichen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt die Größe der Zeichen fest.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Laufweite, %</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Laufweite&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter verdichtet oder dehnt den Text, indem er den Abstand zwischen den Zeichen ändert.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bild&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen &lt;b&gt;Bild&lt;/b&gt;. Doppelklicken Sie auf das quadratische Feld mit einem Muster und laden Sie Ihr Bild.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Skalierung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mit dem Parameter ändern Sie die Größe des eingefügten Bildes.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Graustufen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aktivieren Sie das Kontrollkästchen, um das eingefügte Bild in Schwarzweiß umzuwandeln.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Deckkraft&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt die Transparenz des Textes oder Bildes fest.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Position&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Legen Sie mit den Pfeilen die Position der Beschriftung fest. Sie können Text oder Bild an jede Seite schieben, mit den diagonalen Pfeilen in eine Ecke setzen oder in die Mitte des Bildes stellen.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Leinwand&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Legt das Bild auf Leinwand, Papier oder Stein. Bei einer eigenen Oberfläche (&lt;b&gt;Benutzerdefiniert...&lt;/b&gt;) treten helle Teile hervor, und dunkle liegen tief.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Leinwand verwenden</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Skalierung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Größe der Textur. Große Fotos brauchen meist eine größere Textur.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Wiederholung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Textur wird nebeneinander wiederholt, wie Kacheln. Am besten für Texturen, deren Ränder zusammenpassen, wie die der Bibliothek.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Spiegelung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Jede zweite Kopie der Textur wird gespiegelt, sodass benachbarte Kopien immer ohne Naht aneinanderstoßen.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Zusammensetzen</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zusammensetzen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aus passenden Stücken der Textur wird eine neue Oberfläche in der Größe des Bildes zusammengesetzt. Das Ergebnis kann etwas von der Vorschau abweichen.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Licht&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie den Punkt dorthin, woher das Licht kommt. Je näher er am Rand liegt, desto flacher fällt das Licht ein und desto stärker wird das Relief.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Helligkeit&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie hell die Oberfläche ist. Höhere Werte hellen das Bild auf, niedrigere dunkeln es ab.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Prägung</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Prägung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Die Stärke der Lichter und Schatten, die die Textur auf das Bild wirft.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Verzerrung&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Wie weit die Farben an den Hängen der Textur entlanglaufen, wie Farbe auf einer rauen Oberfläche.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Antik</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Weihnachten &amp; Neujahr</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>Valentinstag</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Teppich</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Briefmarken</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
</context>
</TS>
