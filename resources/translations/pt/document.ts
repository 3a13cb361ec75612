<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Matiz/Saturação</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Equilíbrio de cores</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizar</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Matiz/Saturação</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Brilho/Contraste</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Brilho/Contraste</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passagem</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Superexposição de cores</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Subexposição de cores</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Subexposição linear</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz direta</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>cópia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation>Excluir o grupo &quot;%1&quot; com o seu conteúdo ou excluir só o grupo?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Ponto de verificação %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Seleção %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Área de trabalho não definida</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Área de trabalho em transação</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Entalhe</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Sobreposição de cores</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Sombra projetada</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Sombra interna</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Acetinado</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Brilho externo</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Brilho interno</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Traçado</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Chanfro</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Entalhe contornado</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Salvamento automático</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Excluir estados</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Fim do grupo</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Inverter estado</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nova camada</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Nova camada artística</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Agrupar camadas</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Nova máscara de camada</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Aplicar máscara de camada</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Remover camadas</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Remover máscara de camada</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Remover efeito de camada</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Remover efeitos de camada</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Desagrupar camadas</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Duplicar efeito de camada</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Duplicar efeitos de camada</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Copiar efeito de camada</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Copiar efeitos de camada</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Copiar máscara de camada</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplicar camada</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Duplicar camadas</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Copiar camada</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Copiar camadas</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Mostrar camadas</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Ocultar camadas</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Mostrar camada</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Ocultar camada</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Desativar todos os efeitos</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Ativar todos os efeitos</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Desativar efeito</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Ativar efeito</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Vincular máscara da camada</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Desvincular máscara da camada</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Desativar máscara de camada</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Ativar máscara de camada</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Bloqueio alterado</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Bloquear seleção</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Desbloquear seleção</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Adicionar alfa à seleção</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Subtrair alfa da seleção</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Interseccionar alfa com a seleção</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Adicionar máscara à seleção</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Subtrair máscara da seleção</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Interseccionar máscara com a seleção</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Rasterizar camada</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Mesclar tudo</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Mesclar visíveis</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Mesclar grupo</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Mesclar camadas</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Selecionar novamente</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Limpar canais</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Nova camada via recorte</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Nova camada via cópia</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Limpar guias</translation>
    </message>
</context>
</TS>
