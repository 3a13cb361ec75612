<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>Ce n&apos;est pas une couleur.</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>%1 est absent ou illisible.</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>Ce n&apos;est pas une palette.</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 ne donne pas de couleur Window.</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
