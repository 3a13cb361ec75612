<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ImageWindow</name>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
</context>
<context>
    <name>Nirax::DataView::Navigator</name>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color=&quot;#18115A&quot;&gt;&lt;b&gt;Navigation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Ici, vous pouvez parcourir l&apos;image et en changer l&apos;échelle. Le cadre montre la partie de l&apos;image visible dans la fenêtre d&apos;image. Faites glisser le cadre pour afficher d&apos;autres parties de l&apos;image. Utilisez le curseur ou les boutons &lt;b&gt;+&lt;/b&gt; et &lt;b&gt;-&lt;/b&gt; pour changer l&apos;échelle. Le menu déroulant propose quelques facteurs courants.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Réduire l&apos;échelle</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Agrandir l&apos;échelle</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Adapter l&apos;image</translation>
    </message>
</context>
<context>
    <name>Rulers</name>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
</context>
</TS>
