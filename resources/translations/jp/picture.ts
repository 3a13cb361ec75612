<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>フォルダーを読み取れません。</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>フォルダーは書き込み禁止です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>「%1」は既にあります。</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>選んだ形式ではこの画像を保存できません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>「%1」を保存できません: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>色を RGB に変換できません。</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>このエフェクトには %1 × %1 ピクセル以上が必要です。</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>装飾を適用できません。テクスチャがない可能性があります。</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>元のサイズに戻せません。</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
</TS>
