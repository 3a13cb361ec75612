<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>Le dossier est protégé en écriture.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>Le format choisi ne peut pas contenir cette image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>Ses couleurs ne peuvent pas être converties en RVB.</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>L&apos;effet demande au moins %1 × %1 pixels.</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>La décoration ne peut pas être appliquée. Sa texture manque peut-être.</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>Elle ne peut pas être ramenée à sa taille.</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
</context>
</TS>
