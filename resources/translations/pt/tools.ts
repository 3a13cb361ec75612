<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>Não é possível usar a ferramenta depois de redimensionar (opção &quot;Ajustar imagem à moldura&quot; em Moldura).
Desative essa opção, use a ferramenta e depois marque a caixa de novo.</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Tamanho, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A largura máxima de uma linha desenhada com a ferramenta.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Dureza, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grau de desfoque da borda externa. Quanto maior o valor, mais dura é a borda do pincel.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Força, %</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Força&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A intensidade do efeito Escurecer.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Força&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A intensidade do efeito Clarear.</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intervalo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A forma como os pixels são processados:&lt;br&gt;&lt;b&gt;Sombras&lt;/b&gt;. As áreas escuras são mais processadas que as claras.&lt;br&gt;&lt;b&gt;Tons médios&lt;/b&gt;. O pincel afeta igualmente as áreas claras e escuras.&lt;br&gt;&lt;b&gt;Realces&lt;/b&gt;. As áreas claras da imagem são mais processadas que as escuras.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intervalo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A forma como os pixels são processados:&lt;br&gt;&lt;b&gt;Sombras&lt;/b&gt;. As áreas escuras são mais processadas que as claras.&lt;br&gt;&lt;b&gt;Tons médios&lt;/b&gt;. O pincel afeta igualmente as áreas claras e escuras.&lt;br&gt;&lt;b&gt;Realces&lt;/b&gt;. As áreas claras da imagem são mais processadas que as escuras.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Tons médios</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Realces</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Dureza, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O desfoque das bordas da ferramenta. Quanto maior o valor, mais dura é a borda do pincel.</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Força&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O grau de restauração do estado original. Com valores baixos há menos restauração e mais mistura com o efeito; com 100% a imagem original é restaurada mais completamente.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurar o original</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Restaurar o original&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Com a caixa marcada, o pincel edita todas as alterações, enfraquecendo o efeito Virn e também o resultado das outras ferramentas de pós-processamento. Com a caixa desmarcada, o pincel edita só as alterações feitas com as ferramentas, sem afetar o efeito Virn.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Força, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Força&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A intensidade com que a tinta é espalhada na pincelada. Quanto maior o valor, mais a cor é espalhada.</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Amostra pontual</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>Média 3 × 3</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>Média 5 × 5</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>Média 11 × 11</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>Média 31 × 31</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>Média 51 × 51</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Mostrar anel de cores</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Cor da proteção</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor da proteção&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Sombreia a parte da imagem que será cortada, com a cor e a opacidade que você escolher. O resultado não é afetado.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>O quadro é pequeno demais: um corte precisa ter pelo menos 5 pixels de largura e 5 pixels de altura.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>A área de corte está fora do retângulo de origem.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>Não é possível cortar a imagem neste quadro: uma imagem com esse tipo de amostras só pode ser cortada sem girar e somente se tiver transparência.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Pequeno demais: o efeito precisa de pelo menos %1 pixels em cada lado e não mostra visualização abaixo disso.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Fixar o tamanho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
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
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Corte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste o quadro para movê-lo ou arraste fora dele para girá-lo. &lt;b&gt;Shift&lt;/b&gt; mantém a forma, &lt;b&gt;Alt&lt;/b&gt; mantém o centro; &lt;b&gt;Ctrl&lt;/b&gt; desenha um novo quadro.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Corte</translation>
    </message>
</context>
</TS>
