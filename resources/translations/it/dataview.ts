<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
</context>
<context>
    <name>Nirax::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color=&quot;#18115A&quot;&gt;&lt;b&gt;Navigatore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Qui puoi spostarti nell&apos;immagine e cambiarne la scala. Il riquadro mostra la parte dell&apos;immagine ora visibile nella finestra dell&apos;immagine. Trascina il riquadro per vedere altre parti dell&apos;immagine. Usa il cursore o i pulsanti &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; per cambiare la scala. Il menu a discesa offre alcuni fattori usati spesso.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Adatta</translation>
    </message>
</context>
<context>
    <name>Rulers</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
</context>
</TS>
