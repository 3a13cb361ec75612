<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Não é possível ler a pasta.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>Não é possível criar a pasta.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>A pasta está protegida contra gravação.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>&quot;%1&quot; já existe.</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>O formato escolhido não comporta esta imagem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>Não é possível salvar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>As cores da imagem não podem ser convertidas para RGB.</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>O efeito precisa de pelo menos %1 × %1 pixels.</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>Não é possível aplicar a decoração. A textura dela pode estar faltando.</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>Não é possível trazer a imagem de volta ao seu tamanho.</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
</context>
</TS>
